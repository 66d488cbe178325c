/*
 * Turns YAML text into live, laid out objects by registering it as content, and gives tests the
 * means to measure their rectangles and compare them within a tolerance.
 */
#include "tests/support/canvas_test.h"

#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

using engine::Rect;

Ref<SceneObject> BuildFromYaml(std::string yaml)
{
    // Each template gets an id of its own, "test/canvas1" and then "test/canvas2", so none
    // replaces an earlier one.
    static int count = 0;
    const std::string id = fmt::format("test/canvas{}", ++count);
    engine::ContentIndex::Add(id + ".yaml", std::move(yaml));
    const Ref<SceneObject> root = Instantiate(id);
    engine::UpdateLayout();
    return root;
}

Rect PixelsOf(std::string_view name)
{
    return engine::ScreenRectOf(SceneObject::Find(name));
}

testing::Matcher<Rect> IsRect(float x, float y, float width, float height, float tolerance)
{
    const auto has = [&](const char* name, float Rect::* member, float value) {
        return testing::Field(name, member, testing::FloatNear(value, tolerance));
    };
    return testing::AllOf(has("x", &Rect::x, x), has("y", &Rect::y, y), has("width", &Rect::width, width),
        has("height", &Rect::height, height));
}

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of Rect.
void engine::PrintTo(const Rect& rect, std::ostream* stream)
{
    *stream << fmt::format("[{}, {}, {} x {}]", rect.x, rect.y, rect.width, rect.height);
}
