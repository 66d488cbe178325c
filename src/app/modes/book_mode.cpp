/*
 * Loads the book's scene, puts the HUD named by the config on the screen layer and lets a
 * `BookModeController` join the two. Loading ends only once the HUD has reported that it is ready,
 * so the tutorial and the broadcast after that find it complete. The config also decides whether
 * the screen is covered and uncovered, or whether the change takes a single frame.
 */
#include "app/modes/book_mode.h"

#include "app/modes/book_mode_controller.h"
#include "app/modes/main_mode_config.h"
#include "app/setup.h"
#include "base/type.h"
#include "core/game_events_manager.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/spellbook/book_hud_base_controller.h"

REGISTER_TYPE(BookMode);

namespace {

constexpr auto SoundBank = "Spellbook";

void StartTutorial(const std::string& group)
{
    // With tutorials off nothing is looked up, and with them on, an empty id means that no
    // sequence of this group is due.
    if (!Setup::FTEEnabled)
        return;
    if (const std::string id = FtueManager::GetNextAvailableFTE(group, false); !id.empty())
        FtueManager::StartFTE(id);
}

}  // namespace

Routine BookMode::OnLoad()
{
    const Ptr<Config> config = ConfigAs<Config>();
    // The controller searches this scene for its canvas, so the scene has to be loaded before
    // `Init`.
    co_await LoadScene("Zanth_Book_merged_Bundle/Zanth_Book_merged");
    AudioManager::Instance()->LoadAudioBank(SoundBank);
    CharacterManager::Instance()->StoreCurrentSelectedAbilities();
    CharacterManager::Instance()->StoreCurrentSelectedCompanions();
    ITopBar::CloseCurrent();

    _bookController = AddComponent<BookModeController>();
    const Ref<SceneObject> hud = UIManager::LoadPrefab(config->HudPrefab);
    WindowsManager::Instance()->AddToCanvas(hud, UILayer::SCREEN);
    // Shared with the callback, which may be kept longer than this routine runs.
    const auto ready = std::make_shared<bool>();
    // `Init` returns false before it passes the callback on. Waiting for `ready` would then never
    // end, so the game goes to the hub instead.
    if (!_bookController->Init(hud->GetComponent<BookHudBaseController>(), config, [ready] { *ready = true; })) {
        GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
        co_return;
    }
    while (!*ready)
        co_await NextFrame();

    StartTutorial(config->FTE_ID);
    GameEventsManager::Instance()->BroadcastMessage("FTE_BOOKMODE_ON_LOAD");
}

Routine BookMode::OnUnload()
{
    // The HUD was added to this layer, so closing the layer takes it off the screen.
    CloseLayers({UILayer::SCREEN});
    AudioManager::Instance()->UnloadAudioBank(SoundBank);
    co_await NextFrame();
}

bool BookMode::UsesFader() const
{
    // Read from the config on each call, so the mode must have been entered with one.
    return ConfigAs<Config>()->UseFader;
}

Routine BookMode::FadeIn()
{
    // The sound belongs to the uncovering, so it is left out here too.
    if (!UsesFader()) {
        co_await NextFrame();
        co_return;
    }
    AudioManager::PlaySound("spellbook_panel_magical");
    co_await UncoverScreen();
}

Routine BookMode::FadeOut()
{
    if (UsesFader())
        co_await CoverScreen();
    else
        co_await NextFrame();
}
