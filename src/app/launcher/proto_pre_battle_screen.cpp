/*
 * Draws one page per tick, chosen by `_screenState`, and moves between pages with a row of buttons
 * along the bottom. The hero chosen here lives in `CharacterManager` and the rule set in a static,
 * so both outlast the screen; the campaign row and the map belong to the screen. The battle can
 * start once the hero has a card and a campaign row is selected. Whoever closes the screen from
 * outside calls `DestroyMap` first, which also brings the main camera back.
 */
#include "app/launcher/proto_pre_battle_screen.h"

#include "app/launcher/debug_widgets.h"
#include "app/launcher/node_battle.h"
#include "base/keep.h"
#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/battle/character_data.h"
#include "core/debug.h"
#include "core/utils.h"
#include "engine/render/camera.h"
#include "platform/device/screen.h"
#include "progression/character_manager.h"
#include "ui/framework/windows/windows_manager.h"

REGISTER_TYPE(ProtoPreBattleScreen);

namespace {

using DebugWidgets::Choice;

// Indexed by `GameplayVersion`, so the order here gives each number its meaning.
constexpr const char* VersionNames[ProtoPreBattleScreen::VersionCount]
    = {"One Action / Cooldowns", "Const 4 Mana System", "HS Mana", "Cooldowns"};
const DebugGui::Look ListButton{.Width = 400, .Height = 60};

Ptr<Character> SelectedHero()
{
    return CharacterManager::Instance()->SelectedCharacter();
}

// Works as a switch: choosing "a" and then "b" leaves "b", and choosing "b" once more leaves
// nothing. Clearing is not logged.
void Select(std::string& selection, const std::string& id, const char* logText)
{
    if (selection == id)
        return selection.clear();
    QEL::Debug::Log(logText + id);
    selection = id;
}

}  // namespace

Ref<ProtoPreBattleScreen> ProtoPreBattleScreen::Open(Ptr<MainMode::Config> config)
{
    const auto screen = SceneObject::Create("ProtoPreBattleScreen")->AddComponent<ProtoPreBattleScreen>();
    // Set only after `AddComponent` has returned, so nothing that runs during that call can read
    // the config.
    screen->_modeConfig = std::move(config);
    return screen;
}

bool ProtoPreBattleScreen::CanSelectQuest()
{
    return SelectedHero() && !SelectedHero()->Selected.IsEmpty();
}

void ProtoPreBattleScreen::Tick()
{
    QEL::Stavik::Utils::DebugFontUpdate();
    switch (_screenState) {
    case ScreenStates::VERSION_SELECT:
        DrawVersionSelect();
        break;
    case ScreenStates::CHARACTER_SELECT:
        DrawCharacterSelect();
        break;
    case ScreenStates::ABILITY_SELECT:
        DrawAbilitySelect();
        break;
    case ScreenStates::QUEST_SELECT:
        DrawQuestSelect();
        DrawQuestButtons();
        break;
    case ScreenStates::TEST_SCREEN:
        DrawTestScreen();
        break;
    default:
        break;
    }

    // Comes after the page, so a hero picked on this very tick is already the one named in the
    // box.
    if (const Ptr<Character> hero = SelectedHero()) {
        const engine::Rect area = DebugWidgets::ScreenPart(0.55f, 0, 0.25f, 0.1f);
        DebugGui::Box(Localize(hero->GetCharacterData()->FriendlyName), {.Area = area});
    }
}

void ProtoPreBattleScreen::DrawVersionSelect()
{
    DebugGui::Label("Version Select:");
    for (int version = 0; version < VersionCount; ++version) {
        if (Choice(VersionNames[version], version == GameplayVersion, ListButton))
            GameplayVersion = version;
    }
    BottomButton(Slot::Next, "NEXT", ScreenStates::CHARACTER_SELECT);
}

void ProtoPreBattleScreen::DrawCharacterSelect()
{
    DebugGui::Label("Available Characters:");
    for (const Ptr<Character>& hero : CharacterManager::Instance()->Characters()) {
        if (Choice(Localize(hero->GetCharacterData()->FriendlyName), hero == SelectedHero(), ListButton))
            CharacterManager::Instance()->SelectCharacterById(hero->ID);
    }
    BottomButton(Slot::Next, "ABILITY\nSELECT", ScreenStates::ABILITY_SELECT);
}

void ProtoPreBattleScreen::DrawAbilitySelect()
{
    // Filled when the page is first drawn and kept for the life of the screen. If no template was
    // found the map stays empty and the next tick loads again.
    if (_abilityPrefs.empty())
        LoadAbilityPrefs();
    for (const char* heading : {"Available Abilities:", "Description: ", "Ability Slots:"})
        DebugGui::Label(heading);

    BottomButton(Slot::Back, "BACK", ScreenStates::CHARACTER_SELECT);
    // This button leaves the page as it is; it only selects a campaign row, and only if the client
    // is ready.
    BottomButton(Slot::ExtraA, "PVP ARENA", [this] { StartArena(); });
    BottomButton(Slot::ExtraB, "DEV\nTOOLS", ScreenStates::TEST_SCREEN);
    if (CanSelectQuest())
        BottomButton(Slot::Next, "NEXT", ScreenStates::QUEST_SELECT);
}

void ProtoPreBattleScreen::LoadAbilityPrefs()
{
    for (const Ref<SceneObject>& ability : AbilityController::LoadAllAbilitiesTemplates())
        _abilityPrefs.Set(ability->Name(), ability->GetComponent<AbilityController>());
}

void ProtoPreBattleScreen::DrawQuestSelect()
{
    // The exchange hands back the old value, so the lookup below runs on the first draw and is
    // skipped until `DestroyMap` clears the flag.
    if (std::exchange(_mapSetUp, true))
        return;
    if (const Ref<engine::Camera> camera = engine::Camera::Main())
        _mainCamera = camera->Object();
}

void ProtoPreBattleScreen::DrawQuestButtons()
{
    // Without them the page would hold the developer with nothing to press.
    BottomButton(Slot::Back, "BACK", [this] { BackToAbility(); });
    if (CanStartGame())
        BottomButton(Slot::Next, "START", [this] { StartGame(); });
}

void ProtoPreBattleScreen::DrawTestScreen()
{
    DebugGui::Label("Dev Tools:");
    DrawInventory();
    BottomButton(Slot::Back, "BACK", ScreenStates::ABILITY_SELECT);
}

void ProtoPreBattleScreen::DrawInventory()
{
    // The purse needs a client manager; without user data the lines are simply left out.
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    if (!stat)
        return;
    DebugGui::Label(fmt::format("Gold: {}", static_cast<int>(stat->SoftCurrency)));
    DebugGui::Label(fmt::format("Premium: {}", stat->TotalPremiumCurrency()));
    DebugGui::Label(fmt::format("Energy: {}", stat->PVE().EnergyLeft()));
}

// Divides the width between the margins into six places of about a sixth each. On a 1220 by 600
// screen a place is about 200 wide, so Back starts at 10 and Next, place 5, at about 1010; each
// button is about 195 wide and 60 high, with its top at 530.
void ProtoPreBattleScreen::BottomButton(Slot slot, const std::string& text, const std::function<void()>& action)
{
    constexpr float Margin = 10;
    constexpr float Gap = 5;
    const Vec2 screen = platform::Screen::Size();
    const float unit = (screen.x - 2 * Margin) * 0.1667f;
    const float height = screen.y * 0.1f;

    const engine::Rect area{static_cast<float>(slot) * unit + Margin, screen.y - height - Margin, unit - Gap, height};
    const Color color = slot == Slot::Back ? Color::Red : slot == Slot::Next ? Color::Green : Color::Yellow;
    if (!DebugGui::Button(text, {.Area = area, .Color = color}))
        return;
    // The action comes before the reset, so it still sees the selected ability, charm and gem. The
    // reset then touches this component, which therefore has to outlive its own action.
    action();
    ResetSelection();
}

void ProtoPreBattleScreen::BottomButton(Slot slot, const std::string& text, ScreenStates page)
{
    BottomButton(slot, text, [this, page] { _screenState = page; });
}

void ProtoPreBattleScreen::StartGame()
{
    // Asked again here because the method is public and can be called without the button.
    if (!CanStartGame())
        return;
    // The map goes first, which switches the main camera back on, and the object goes last, since
    // the campaign row is read from it in between.
    DestroyMap();
    EnterNodeBattle(_selectedCampaign);
    Destroy(Object());
}

// Takes the first campaign row as the selection and starts nothing itself. START on the quest page
// can then appear, provided the hero has a card.
void ProtoPreBattleScreen::StartArena()
{
    if (ClientManager::Instance()->IsClientReady())
        SelectCampaign(Tables()->Campaign->Items[0]);
}

// Works in two steps. The callback of the fade-out hides the map, shows the main camera and begins
// the fade-in; the callback of the fade-in destroys the map, changes the page and forgets the
// campaign row. Until that second step the quest page remains the current one.
void ProtoPreBattleScreen::BackToAbility()
{
    const auto onUncovered = WhileAlive(this, [this] {
        DestroyMap();
        _screenState = ScreenStates::ABILITY_SELECT;
        _selectedCampaign = nullptr;
    });
    WindowsManager::Instance()->FadeOutToLoadingView(Keep(this, [this, onUncovered] {
        if (_mapCanvas)
            _mapCanvas->SetActive(false);
        ShowMainCamera();
        WindowsManager::Instance()->FadeInFromLoadingView(onUncovered);
    }));
}

// May be called again at no cost: the exchange empties the handle, so a second call has no canvas
// left to destroy. Clearing `_mapSetUp` lets the next visit to the quest page look up the camera
// afresh.
void ProtoPreBattleScreen::DestroyMap()
{
    Destroy(std::exchange(_mapCanvas, {}));
    _mapSetUp = false;
    ShowMainCamera();
}

void ProtoPreBattleScreen::ShowMainCamera()
{
    // The camera is known only after the quest page has been drawn; before that there is nothing
    // to switch on.
    if (_mainCamera)
        _mainCamera->SetActive(true);
}

void ProtoPreBattleScreen::SelectAbility(const std::string& id)
{
    Select(_selectedAbilityID, id, "Selecting Ability: ");
}

void ProtoPreBattleScreen::SelectCharm(const std::string& id)
{
    Select(_selectedCharmID, id, "Selecting Charm: ");
}

void ProtoPreBattleScreen::SelectGem(const std::string& id)
{
    Select(_selectedGemID, id, "Selecting Gem: ");
}

void ProtoPreBattleScreen::SelectCharacter(const std::string& id)
{
    Select(_selectedCharacterID, id, "Selecting Character: ");
}

// The campaign row is left alone on purpose of the flow: `BottomButton` calls this after every
// press, and a row selected on the ability page must survive the NEXT that leads to START. The
// character id stays as well.
void ProtoPreBattleScreen::ResetSelection()
{
    _selectedAbilityID.clear();
    _selectedCharmID.clear();
    _selectedGemID.clear();
}
