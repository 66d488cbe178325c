/*
 * Lets a developer set up a run and then loads the boot scene. The choices live mostly in statics
 * of `Setup`, `BattleManager` and `ClientManager`, which the game reads after the scene has
 * changed; preferences carry them from one launch to the next. `OnStarted` loads them and sets the
 * server address, `Tick` draws one of three pages that change them, and the start methods raise
 * their flags just before `StartGame`. The address is derived from several choices, so it has to
 * be worked out again when one of them changes.
 */
#include "app/launcher/selector_menu.h"

#include "app/launcher/debug_widgets.h"
#include "app/setup.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localization_manager.h"
#include "core/debug.h"
#include "core/utils.h"
#include "engine/assets/scene_loading.h"
#include "platform/device/screen.h"
#include "platform/storage/preferences.h"
#include "presentation/render/render_profile_manager.h"

REGISTER_TYPE(SelectorMenu);

namespace {

namespace Preferences = platform::Preferences;
using DebugWidgets::Choice;
using QEL::Client::Servers;
using SelectedServer = SelectorMenu::SelectedServer;
using GFXQualitySetting = RenderProfileManager::GFXQualitySetting;

constexpr auto UserKey = "debug_user";
constexpr auto ServerKey = "server_pref";
constexpr auto EvolutionKey = "evo_override_pref";
constexpr auto GraphicsKey = "gfx_setting";
constexpr auto LocalHostKey = "local_host_pref";
constexpr auto InactiveKey = "inactive_env_pref";

constexpr int NoEvolution = -1;
constexpr int HighestEvolution = 4;
constexpr int GraphicsSettingCount = 3;
constexpr float FieldWidth = 200;

/// A flag that the launcher remembers.
struct StoredSwitch {
    // The flag's present value is the fallback, so a switch that was never stored keeps the
    // default it was given in code.
    void Load() const { Flag = Preferences::GetInt(Key, Flag) != 0; }
    void Store() const { Preferences::SetInt(Key, Flag); }

    // Changes the flag, stores it and saves at once, unlike `Store`, which leaves saving to its
    // caller.
    void Set(bool on) const
    {
        Flag = on;
        Store();
        Preferences::Save();
    }

    const char* Key;
    // A reference to the game's own static, so there is no second copy to keep in step, and the
    // const methods can still write to it.
    bool& Flag;
};

const StoredSwitch RandomCards{"random_cards_pref", BattleManager::RandomizeCards};
const StoredSwitch PlayerAI{"player_ai_pref", BattleManager::PlayerAIActive};
const StoredSwitch Tutorial{"fte_enabled_pref", Setup::FTEEnabled};
const StoredSwitch Reconnect{"reconnect_pref", Setup::ReconnectMatch};
const StoredSwitch GreenProduction{"env_pref", Setup::isPointingToGreenEnv};

// The height follows the screen: at 1080 pixels a full button is 0.15 * 1080 = 162 high, and a
// share of 0.5 gives 81.
DebugGui::Look Tall(float share = 1)
{
    return {.Height = share * SelectorMenu::BUTTON_HEIGHT_MOD * static_cast<float>(platform::Screen::Height())};
}

bool Button(const std::string& text)
{
    return DebugGui::Button(text, Tall());
}

// For flags that last only as long as the program runs; the overload below also remembers the
// change.
void Toggle(const std::string& text, bool& flag)
{
    if (Choice(text, flag, Tall()))
        flag = !flag;
}

void Toggle(const std::string& text, const StoredSwitch& stored)
{
    if (Choice(text, stored.Flag, Tall()))
        stored.Set(!stored.Flag);
}

std::string CheckBox(bool ticked)
{
    return fmt::format("[{0}]", ticked ? "X" : " ");
}

std::string StateText(bool on)
{
    return on ? "True" : "False";
}

void StoreNow(const char* key, int value)
{
    Preferences::SetInt(key, value);
    Preferences::Save();
}

// Values 0 to 2 are taken as they are; anything else, such as 3 or -1, falls back to `SERVER`.
void SetGraphicsSetting(int value)
{
    const bool known = value >= 0 && value < GraphicsSettingCount;
    RenderProfileManager::gfxQualitySetting = known ? static_cast<GFXQualitySetting>(value) : GFXQualitySetting::SERVER;
}

}  // namespace

void SelectorMenu::OnStarted()
{
    QEL::Debug::Initialize();
    DebugWidgets::PaintBackgroundBlack();
    // Has to come before the address is set, which depends on the stored server, production
    // colour, inactive flag and local address.
    LoadSelections();
    UseCurrentServer();
}

void SelectorMenu::LoadSelections()
{
    _username = Preferences::GetString(UserKey, _username);
    currentServer = static_cast<SelectedServer>(Preferences::GetInt(ServerKey, static_cast<int>(currentServer)));
    // The list copies the switches, but each copy refers to the same flag, so loading through it
    // reaches the real one.
    for (const StoredSwitch& stored : {RandomCards, PlayerAI, Tutorial, Reconnect, GreenProduction})
        stored.Load();
    BattleManager::ForcedEvo = Preferences::GetInt(EvolutionKey, BattleManager::ForcedEvo);
    // Without a stored value the setting is left untouched rather than forced to a number.
    if (Preferences::HasKey(GraphicsKey))
        SetGraphicsSetting(Preferences::GetInt(GraphicsKey));
    if (Preferences::HasKey(LocalHostKey))
        ClientManager::SetLocalAddress(Preferences::GetString(LocalHostKey));
    // The key's presence is what counts, not its value. A flag that is already on stays on without
    // the key.
    Setup::inactiveEnvironment |= Preferences::HasKey(InactiveKey);
}

// Covers what the start row needs kept. The other switches save themselves when pressed.
void SelectorMenu::SaveCurrentSelections() const
{
    Preferences::SetString(UserKey, _username);
    Preferences::SetInt(ServerKey, static_cast<int>(currentServer));
    Tutorial.Store();
    Reconnect.Store();
    Preferences::Save();
}

// Only the stored values go. The flags in memory keep their state, and a later start writes the
// name, server, tutorial and reconnect choices again.
void SelectorMenu::DeleteData()
{
    Preferences::DeleteAll();
    Preferences::Save();
}

void SelectorMenu::ToggleInactive()
{
    // The new state comes from the key, not from the flag: no key means it turns on and the key is
    // written, otherwise it turns off and the key is removed. Saving is left to a later call.
    Setup::inactiveEnvironment = !Preferences::HasKey(InactiveKey);
    if (Setup::inactiveEnvironment)
        Preferences::SetInt(InactiveKey, 1);
    else
        Preferences::DeleteKey(InactiveKey);
}

std::string SelectorMenu::GetServerURI(SelectedServer server)
{
    switch (server) {
    case SelectedServer::DEV_3:
        return ClientManager::AddressOf(Servers::DEV_3);
    case SelectedServer::DEV_4:
        return ClientManager::AddressOf(Servers::DEV_4);
    case SelectedServer::DEV_5:
        return ClientManager::AddressOf(Servers::DEV_5);
    case SelectedServer::STAGING:
        return ClientManager::AddressOf(Servers::STAGING);
    case SelectedServer::LOCAL:
        return ClientManager::AddressOf(Servers::LOCAL);
    case SelectedServer::LOADTEST:
        return ClientManager::AddressOf(Servers::LOADTEST);
    case SelectedServer::PROD:
        return GetProductionServerURI();
    }
    // A value that matches none of the servers gives an empty address.
    return {};
}

// Two switches pick one of four addresses: green with inactive set gives
// `PRODUCTION_GREEN_INACTIVE`, and neither set gives `PRODUCTION_BLUE`.
std::string SelectorMenu::GetProductionServerURI()
{
    const bool inactive = Setup::inactiveEnvironment;
    if (Setup::isPointingToGreenEnv)
        return ClientManager::AddressOf(inactive ? Servers::PRODUCTION_GREEN_INACTIVE : Servers::PRODUCTION_GREEN);
    return ClientManager::AddressOf(inactive ? Servers::PRODUCTION_BLUE_INACTIVE : Servers::PRODUCTION_BLUE);
}

void SelectorMenu::UseCurrentServer() const
{
    ClientManager::SetURI(GetServerURI(currentServer));
}

void SelectorMenu::StartPrototype()
{
    // The flag is raised before the scene is loaded, so that it is in place when the boot scene
    // starts; the start methods below keep the same order.
    Setup::LoadPrototypeOnStart = true;
    StartGame();
}

void SelectorMenu::StartAutomation()
{
    Setup::LoadAutomation = true;
    StartGame();
}

void SelectorMenu::StartQuickStart()
{
    // Turned off for this run only: the flag is changed without being stored, so the remembered
    // choice is unaffected.
    Setup::FTEEnabled = false;
    Setup::LoadQuickStart = true;
    StartGame();
}

void SelectorMenu::StartBattleSim()
{
    Setup::OfflineMode = true;
    Setup::LoadBattleSim = true;
    StartGame();
}

void SelectorMenu::StartArena()
{
    Setup::LoadPrototypeArena = true;
    StartGame();
}

void SelectorMenu::StartDemo()
{
    // The demo plays the campaign's own rows, and game data comes only with a login: it cannot run offline.
    Setup::LoadDemo = true;
    StartGame();
}

void SelectorMenu::StartGame()
{
    engine::LoadScene("Boot");
}

void SelectorMenu::Tick()
{
    QEL::Stavik::Utils::DebugFontUpdate();
    DebugGui::BeginRow();
    DebugGui::Label("Your Nick Name:", {.Width = FieldWidth});
    DebugGui::TextField("NickName", _username, {.Width = FieldWidth});
    DebugGui::End();

    // If both flags were set the language page would win; with neither, the main page is drawn.
    if (_locSettings)
        DrawLanguagePage();
    else if (_gameplaySettings)
        DrawGameplayPage();
    else
        DrawMainPage();
}

void SelectorMenu::DrawLanguagePage()
{
    DebugGui::BeginRow();
    for (const std::string_view code : LocalizationManager::language_abbr) {
        // The choice is kept in memory only and is not among the stored preferences.
        if (Choice(std::string(code), code == Setup::DebugLocale, Tall()))
            Setup::DebugLocale = code;
    }
    DebugGui::End();
    if (Button("BACK"))
        _locSettings = false;
}

void SelectorMenu::DrawGameplayPage()
{
    if (Button("BACK"))
        _gameplaySettings = false;
    Toggle("Randomize Cards: " + StateText(RandomCards.Flag), RandomCards);
    Toggle("Player AI: " + StateText(PlayerAI.Flag), PlayerAI);

    int& evolution = BattleManager::ForcedEvo;
    if (Button("EVO OVERRIDE: " + (evolution == NoEvolution ? "NO" : std::to_string(evolution)))) {
        // Each press goes one step through -1, 0, 1, 2, 3, 4 and back to -1, where -1 means no
        // override and is shown as "NO".
        evolution = evolution < HighestEvolution ? evolution + 1 : NoEvolution;
        StoreNow(EvolutionKey, evolution);
    }
}

void SelectorMenu::DrawMainPage()
{
    DrawServerRow();
    DrawTransportRow();
    DrawStartRow();
    DrawSettingsRow();
    DrawLocalAddress();
    DebugGui::Label(fmt::format("SELECTED SERVER URI {0}", GetServerURI(currentServer)));
}

void SelectorMenu::DrawServerRow()
{
    DebugGui::BeginRow();
    if (Button("DEL\nData"))
        DeleteData();
    // Relies on the servers being numbered from 0 without gaps and on `PROD` being the last; one
    // added after it would get no button.
    for (int index = 0; index <= static_cast<int>(SelectedServer::PROD); ++index) {
        const auto server = static_cast<SelectedServer>(index);
        if (!Choice(EnumName(server), server == currentServer, Tall()))
            continue;
        currentServer = server;
        // The address follows the press at once, while the preference set below is saved by a
        // later call.
        UseCurrentServer();
        Preferences::SetInt(ServerKey, index);
    }
    DrawProductionColors();
    DebugGui::End();
}

// Two half-height buttons fill the place of one. They show a single flag from both sides, so
// exactly one is ticked: cyan stands for false and green for true.
void SelectorMenu::DrawProductionColors() const
{
    DebugGui::BeginColumn();
    for (const bool green : {false, true}) {
        DebugGui::Look look = Tall(0.5f);
        look.Color = green ? Color::Green : Color::Cyan;
        if (DebugGui::Button(CheckBox(green == GreenProduction.Flag), look))
            GreenProduction.Set(green);
    }
    DebugGui::End();
}

void SelectorMenu::DrawTransportRow() const
{
    DebugGui::BeginRow();
    // Does not touch the address in use; the label on the main page works it out anew, and so does
    // `start` below.
    if (Button("INACTIVE" + CheckBox(Setup::inactiveEnvironment)))
        ToggleInactive();
    Toggle("HTTP Only", Setup::ForceHTTP);
    Toggle("IO Only", Setup::ForceSocketIO);
    Toggle("Slow Server", Setup::ServerDebugSlowAndErrorsEnabled);
    DebugGui::End();
}

void SelectorMenu::DrawStartRow() const
{
    // The address is taken anew, since the production colour or the local address may have changed.
    const auto start = [this](void (*startKind)()) {
        UseCurrentServer();
        SaveCurrentSelections();
        // Comes last because the start kind may change a flag for the run, as `StartQuickStart`
        // does with the tutorial, and that must not end up in the preferences. It also leaves for
        // another scene.
        startKind();
    };

    DebugGui::BeginRow();
    if (Button("Play!")) {
        Setup::useOldHub = false;
        start(StartPrototype);
    }
    if (Button("QUICK START"))
        start(StartQuickStart);
    if (Button("AUTOMATE"))
        StartAutomation();
    Toggle("FTE", Tutorial);
    Toggle("RECONNECT", Reconnect);
    DebugGui::End();

    DebugGui::BeginRow();
    if (Button("DEMO"))
        start(StartDemo);
    if (Button("ARENA"))
        start(StartArena);
    DebugGui::End();
}

void SelectorMenu::DrawSettingsRow()
{
    DebugGui::BeginRow();
    if (Button("Gameplay Settings"))
        _gameplaySettings = true;
    if (const auto setting = RenderProfileManager::gfxQualitySetting; Button("GFX Settings: " + EnumName(setting))) {
        // Goes through 0, 1, 2 and back to 0, so a press after 2 gives 0.
        const int next = (static_cast<int>(setting) + 1) % GraphicsSettingCount;
        SetGraphicsSetting(next);
        StoreNow(GraphicsKey, next);
    }
    // With no debug locale chosen the label shows the locale the game uses by itself.
    if (Button("LANGUAGE : " + (Setup::DebugLocale.empty() ? LocalizationManager::Locale() : Setup::DebugLocale)))
        _locSettings = true;
    DebugGui::End();
}

void SelectorMenu::DrawLocalAddress() const
{
    DebugGui::BeginRow();
    DebugGui::Label("Local Address", {.Width = FieldWidth});
    // A fresh copy on each tick, so the field shows what `ClientManager` holds, and an edit lasts
    // only because it is handed back below.
    std::string address = ClientManager::AddressOf(Servers::LOCAL);
    // The field takes what the row leaves, since its text grows with the screen and an address is read whole.
    if (DebugGui::TextField("LocalAddress", address)) {
        ClientManager::SetLocalAddress(address);
        Preferences::SetString(LocalHostKey, address);
    }
    // Its letter a little smaller than the address, so that the button stands no taller than the field it clears.
    const float letter = DebugGui::Skin().ButtonFontSize * 0.8f;
    if (DebugGui::Button("X", {.Width = FieldWidth / 4, .FontSize = letter})) {
        ClientManager::ResetLocalAddress();
        // With the key gone, `LoadSelections` sets no local address at the next launch and the
        // default stays.
        Preferences::DeleteKey(LocalHostKey);
    }
    DebugGui::End();
}
