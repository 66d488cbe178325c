#pragma once

#include <string>
#include <vector>

/// The renderer's quality levels, from the cheapest up. A level chooses the anti-aliasing.
namespace engine::Quality {

std::vector<std::string> Names();
/// The highest, until one is set.
int Level();
/// Throws for an index out of range.
void SetLevel(int level);

/// Samples a pixel: 0 (off), 2 or 4. It applies to perspective cameras that clear their picture.
int AntiAliasing();
void SetAntiAliasing(int samples);

}  // namespace engine::Quality
