/*
 * Gives window tests a new window manager and lets them add templates and objects written as YAML.
 * Templates go into the UI bundle, which must be opened again to list them, while placed objects
 * are instantiated by id straight onto the screen layer.
 */
#include "tests/support/window_test.h"

#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/main_ui_controller.h"

namespace {

/// A bundle lists its files when it opens.
void ReopenUIBundle()
{
    const Ref<AssetManager> assets = AssetManager::Instance();
    assets->UnloadBundle("ui_bundle", false);
    assets->LoadBundle("ui_bundle");
    // Loading may take some frames, so this runs them until the bundle is there.
    EngineTest::RunUntil([&] { return assets->GetBundle("ui_bundle") != nullptr; });
}

}  // namespace

WindowTest::WindowTest()
{
    ReopenUIBundle();
    Windows = WindowsManager::Create();
}

std::string WindowTest::AddTemplate(std::string path, std::string yaml)
{
    engine::ContentIndex::Add(fmt::format("bundles/ui_bundle/{}.yaml", path), std::move(yaml));
    // The file has to be in the index before this, or the reopened bundle would not list it.
    ReopenUIBundle();
    return path;
}

Ref<SceneObject> WindowTest::PlaceObject(std::string yaml)
{
    const std::string id = fmt::format("test/Widget{}", ++_placedCount);
    engine::ContentIndex::Add(id + ".yaml", std::move(yaml));
    const auto layers = Windows->MainCanvas()->GetComponent<QEL::Stavik::UI::MainUIController>();
    const Ref<SceneObject> placed = Instantiate(id, layers->ScreenLayer);
    RunFrames();
    return placed;
}
