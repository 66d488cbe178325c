#pragma once

#include "platform/device/bitmap.h"

#include <functional>
#include <string>

namespace engine {

/// The bytes of an Ogg Theora file with so many pictures, all of one size, which is even on both sides.
/// It asks for each picture once, in order.
std::string EncodeMovie(int frameCount, int framesPerSecond, const std::function<platform::Bitmap(int frame)>& picture);

}  // namespace engine
