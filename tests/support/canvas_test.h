#pragma once

#include "engine/scene/geometry.h"
#include "tests/support/engine_test.h"

/// Brings a template that is written in the test to life, and lays it out.
Ref<SceneObject> BuildFromYaml(std::string yaml);

/// The pixels that the active object of that name spans.
engine::Rect PixelsOf(std::string_view name);

testing::Matcher<engine::Rect> IsRect(float x, float y, float width, float height, float tolerance = 0.05f);

namespace engine {
void PrintTo(const Rect& rect, std::ostream* stream);
}
