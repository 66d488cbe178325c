/*
 * Draws a column of three buttons and swaps the prototype screens in and out. It keeps no record
 * of what is open but looks in the scene on each tick, so a screen that closes itself, as the demo
 * does when a battle starts, stops being marked without telling the menu.
 */
#include "app/launcher/proto_screen_menu.h"

#include "app/launcher/debug_widgets.h"
#include "app/launcher/demo_flow.h"
#include "app/launcher/proto_arena_screen.h"
#include "app/launcher/proto_pre_battle_screen.h"
#include "base/type.h"
#include "core/utils.h"

REGISTER_TYPE(ProtoScreenMenu);

namespace {

struct Entry {
    const char* Label;
    ProtoScreenMenu::Screen Screen;
};

constexpr Entry Entries[] = {
    {"DEMO", ProtoScreenMenu::Screen::DEMO},
    {"PRE-BATTLE", ProtoScreenMenu::Screen::PRE_BATTLE},
    {"ARENA", ProtoScreenMenu::Screen::ARENA},
};

// Under the corner of the pre-battle screen's hero, who takes the top tenth from 55% to 80% of the width, and clear of
// the bar of the demo's list at the right edge.
constexpr float Left = 0.805f;
// The column ends at 0.805 + 0.155 = 0.96 of the width, which leaves the last 4% to the list's
// bar.
constexpr float Width = 0.155f;
constexpr float Top = 0.115f;
constexpr float Height = 0.075f;
constexpr float Gap = 0.01f;

template<typename T>
bool IsOpen()
{
    return bool(engine::FindComponent<T>());
}

// A value outside the three entries counts as not shown.
bool IsShown(ProtoScreenMenu::Screen screen)
{
    switch (screen) {
    case ProtoScreenMenu::Screen::DEMO:
        return IsOpen<DemoFlow>();
    case ProtoScreenMenu::Screen::PRE_BATTLE:
        return IsOpen<ProtoPreBattleScreen>();
    case ProtoScreenMenu::Screen::ARENA:
        return IsOpen<ProtoArenaScreen>();
    }
    return false;
}

}  // namespace

void ProtoScreenMenu::Show(Screen screen)
{
    // The map has a handle of its own, so it is destroyed before the screen that holds that
    // handle, and the main camera is switched on again for whatever opens next.
    if (const Ref<ProtoPreBattleScreen> preBattle = engine::FindComponent<ProtoPreBattleScreen>()) {
        preBattle->DestroyMap();
        Destroy(preBattle->Object());
    }
    if (const Ref<DemoFlow> demo = engine::FindComponent<DemoFlow>())
        Destroy(demo->Object());
    if (const Ref<ProtoArenaScreen> arena = engine::FindComponent<ProtoArenaScreen>())
        Destroy(arena->Object());

    switch (screen) {
    case Screen::DEMO:
        return DemoFlow::Open();
    case Screen::PRE_BATTLE:
        ProtoPreBattleScreen::Open(nullptr);
        return;
    case Screen::ARENA:
        return ProtoArenaScreen::Open();
    }
}

void ProtoScreenMenu::LateTick()
{
    QEL::Stavik::Utils::DebugFontUpdate();
    float top = Top;
    for (const Entry& entry : Entries) {
        const DebugGui::Look look{.Area = DebugWidgets::ScreenPart(Left, top, Width, Height)};
        const bool shown = IsShown(entry.Screen);
        // `Choice` stands first because it also draws the button: with the test the other way
        // round the shown screen's button would vanish. Pressing that one does nothing, so an open
        // screen is not restarted.
        if (DebugWidgets::Choice(entry.Label, shown, look) && !shown)
            Show(entry.Screen);
        // The tops come to 0.115, 0.2 and 0.285, and the last button ends at 0.36.
        top += Height + Gap;
    }
}
