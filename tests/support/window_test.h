#pragma once

#include "tests/support/gamedata_test.h"
#include "tests/support/ui_test.h"
#include "ui/framework/windows/window_controller.h"

/// For tests of screens and widgets: the main UI with its window manager, over the starter tables, the English texts
/// and a player, but no network. Work it as a player would: `Tap("Claim")`, `Back()`, `TextOf("Title")`.
class WindowTest : public UiTest, public GamedataTest {
public:
    /// Opens a window as the game does. Initialise it, then `Settle()`.
    template<class T = WindowController>
    static Ref<T> OpenWindow(std::string_view path, UILayer layer = UILayer::POPUP)
    {
        return WindowsManager::Open<T>(path, layer);
    }

    /// Adds a template to the UI bundle for this test, and gives its path back.
    static std::string AddTemplate(std::string path, std::string yaml);

    /// Puts a template, given as YAML, on the screen layer and runs a frame. For widgets that are no window.
    template<class T = SceneObject>
    Ref<T> Place(std::string yaml)
    {
        const Ref<SceneObject> placed = PlaceObject(std::move(yaml));
        if constexpr (std::is_same_v<T, SceneObject>)
            return placed;
        else
            return placed->GetComponent<T>();
    }

    /// Long enough for any intro, outro or fade of the kit.
    static void Settle() { RunFor(0.5); }

    Ref<WindowsManager> Windows;

protected:
    WindowTest();

private:
    Ref<SceneObject> PlaceObject(std::string yaml);

    int _placedCount = 0;
};
