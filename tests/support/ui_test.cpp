/*
 * Opens screens on one canvas for a test to work, and shows what was on them when the test fails.
 */
#include "tests/support/ui_test.h"

#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "platform/device/screen.h"
#include "tests/support/drawing_test.h"

#include <iostream>

Ref<SceneObject> UiTest::Open(std::string_view templateId)
{
    // The first call makes the canvas and later ones reuse it, so screens opened in one test lie
    // together.
    if (!_canvas)
        _canvas = Instantiate("ui/kit/canvas");
    const Ref<SceneObject> opened = Instantiate(templateId, _canvas);
    RunFrames();
    return opened;
}

Ref<SceneObject> UiTest::OpenYaml(std::string yaml)
{
    // The count gives each text its own id, so a second screen does not take the first one's place
    // in the index.
    const std::string id = fmt::format("test/Screen{}", ++_yamlCount);
    engine::ContentIndex::Add(id + ".yaml", std::move(yaml));
    return Open(id);
}

void UiTest::Snapshot(std::string_view name)
{
    const char* folder = std::getenv("ZANTH_SHOTS");
    if (!folder)
        return;
    DrawingTest::ExcuseDriverLeaks();
    Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
}

UiTest::~UiTest()
{
    platform::Screen::Reset();
}

void UiTest::TearDown()
{
    // The report needs the screen, so it comes before the base class tears down.
    if (HasFailure()) {
        std::cout << "On the screen at the end:\n" << TreeText();
        Snapshot("failure");
    }
    EngineTest::TearDown();
}
