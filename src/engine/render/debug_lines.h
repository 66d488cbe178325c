#pragma once

#include "engine/scene/color.h"

/// Thin lines in the world that help a developer to see. They are ignored until they are made visible.
namespace engine::DebugLines {

void SetVisible(bool visible);
/// A line lasts for the frame in which it is added, and then for `seconds`.
void Add(Vec3 start, Vec3 end, Color color = Color::White, float seconds = 0, bool depthTest = true);

}  // namespace engine::DebugLines
