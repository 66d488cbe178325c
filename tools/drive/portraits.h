#pragma once

#include <filesystem>

namespace drive {

/// Photographs the figures as content/portraits/sittings.data.yaml says, each on a transparent ground, and saves the
/// pictures in the folder. It needs an empty scene.
void TakePortraits(const std::filesystem::path& folder);

}  // namespace drive
