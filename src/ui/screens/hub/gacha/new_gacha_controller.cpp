/*
 * Runs the gacha window: music, product loading, banners and the effects of a pull. `Refresh`
 * blocks input and reloads the products; then either a free coin is pulled on the matching banner
 * or the banners play their intro. Each of these paths has to lift the input block, even when the
 * window has gone before the load ends. Banners are the cells of the scroll view and are kept in
 * `_bannerControllers` as they are filled.
 */
#include "ui/screens/hub/gacha/new_gacha_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app/modes/game_mode_manager.h"
#include "app/modes/main_mode_config.h"
#include "app/rating/rate_my_app_util.h"
#include "app/setup.h"
#include "base/type.h"
#include "battle/flow/level_info_list.h"
#include "battle/rules/utility/delays.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/battle/ability_data.h"
#include "core/game_events_manager.h"
#include "engine/animation/clip_player.h"
#include "fx/core/fx_manager.h"
#include "presentation/audio/audio_manager.h"
#include "progression/products_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/screens/hub/gacha/new_gacha_widget_controller.h"

namespace UI {
namespace {

void TakeOverMusic()
{
    const auto audio = AudioManager::Instance();
    if (!audio)
        return;
    const auto level = LevelInfoList::Instance()->ActiveLevel();
    audio->PlayMusic("AudioEvent_gacha.prefab", level ? level->musicVolume : 0);
    // The lock goes on after the gacha track has been requested and stays until `ReleaseMusic`.
    audio->EnableLockMusic(true);
}

void ReleaseMusic()
{
    if (const auto audio = AudioManager::Instance())
        audio->EnableLockMusic(false);
}

void StartTutorial()
{
    // An empty name means that no tutorial is due or that tutorials are turned off.
    const std::string sequence = Setup::FTEEnabled ? FtueManager::GetNextAvailableFTE("fte_gacha", false) : "";
    if (!sequence.empty())
        FtueManager::StartFTE(sequence);
}

/// The id of the product that the player came to claim, if any. It is given only once.
std::string TakeFreeCoin()
{
    const auto hub = GameModeManager::Instance()->CurrentModeData.As<MainModeConfig>();
    return hub ? std::exchange(hub->FreeCoin, {}) : "";
}

}  // namespace

void NewGachaController::Describe(base::Type<NewGachaController>& type)
{
    type.Base<WindowController>()
        .Field("anim", &NewGachaController::anim)
        .Field("ScrollView", &NewGachaController::ScrollView);
}

// Characters get the legendary effect and other non-abilities the item effect. Abilities go by
// rarity: a rarity of 3 gives `EC_RARE_SLOW` when new and `EC_RARE_QUICK` otherwise, while 4 and 5
// ignore `isNew`. An ability missing from the table counts as 0 and gets none.
std::string_view NewGachaController::RevealEffectFor(const IConsumable& reward, bool isNew)
{
    if (reward.ConsumableType() == Consumables::Types::Character)
        return EC_LEGENDARY_SLOW;
    if (reward.ConsumableType() != Consumables::Types::Ability)
        return EC_ITEM_QUICK;

    const auto ability = Tables()->Abilities->FindByPK(reward.GetID());
    switch (ability ? int{ability->Rarity} : 0) {
    case 1:
        return isNew ? EC_COMMON_SLOW : EC_COMMON_QUICK;
    case 2:
        return isNew ? EC_UNCOMMON_SLOW : EC_UNCOMMON_QUICK;
    case 3:
        return isNew ? EC_RARE_SLOW : EC_RARE_QUICK;
    case 4:
        return EC_EPIC_SLOW;
    case 5:
        return EC_LEGENDARY_SLOW;
    default:
        return {};
    }
}

void NewGachaController::TellMode(std::string_view message)
{
    if (const Ref<SceneObject> mode = GameModeManager::Instance()->GameModeObject())
        mode->SendMessage(message);
}

void NewGachaController::Init(const Ptr<MainModeConfig>& config)
{
    _config = config;
    ScrollView->SetDelegate(this);
    // Looked up once and kept. Without a stage, `LoadEffect` returns null and the coin toss calls
    // back at once.
    if (!_gachaStage)
        _gachaStage = SceneObject::Find("Gacha_Stage");
    Refresh();
    StartTutorial();
}

void NewGachaController::OnDestroyed()
{
    WindowController::OnDestroyed();
    // A change of mode takes the window away without a `Hide`.
    ReleaseMusic();
}

void NewGachaController::Refresh()
{
    TakeOverMusic();
    WindowsManager::Instance()->ToggleInputBlock(this, true);
    // The callback also runs for a window that has closed, because the input block would otherwise
    // stay on.
    OnPurchase(Keep(this, [this] {
        if (IsAlive())
            OnProductsLoaded();
        else
            WindowsManager::Instance()->ToggleInputBlock(this, false);
    }));
}

void NewGachaController::OnPurchase(const Action& onReloaded)
{
    // When the load fails, the products that were there before will do.
    ProductsManager::Instance()->GetProductsList(
        Keep(this, [=, this](const std::optional<ProductsManager::ProductList>&) {
            if (IsAlive()) {
                _catalog = ProductsManager::Instance()->GetUniqueGachaPacks();
                ScrollView->SetDirty();
            }
            if (onReloaded)
                onReloaded();
        }));
}

void NewGachaController::OnProductsLoaded()
{
    if (const std::string freeCoin = TakeFreeCoin(); !freeCoin.empty())
        StartRoutine(PullForFree(freeCoin));
    else
        BringBannersIn();
    RateMyAppUtil::Trigger();
}

void NewGachaController::BringBannersIn()
{
    if (FtueManager::Instance() && FtueManager::Instance()->InTutorial())
        GameEventsManager::Instance()->BroadcastMessage("FTE_GACHA_ON_LOAD");
    TellMode("AnimateTopBarIn");
    // Input comes back only after the intro clip has finished.
    Show([this] {
        WindowsManager::Instance()->ToggleInputBlock(this, false);
        TellMode("GachaReady");
    });
}

// The id is taken by value, as the caller's string is gone before the routine resumes.
Routine NewGachaController::PullForFree(std::string productId)
{
    co_await NextFrame();  // The list makes its banners meanwhile.
    const auto banner = _bannerControllers.Find([&](const auto& other) { return other && other->Sells(productId); });
    if (!banner) {
        // With no banner for the product, the window opens as usual instead of leaving input
        // blocked.
        BringBannersIn();
        co_return;
    }
    // `Show` is skipped on this path, so the block must be lifted here.
    WindowsManager::Instance()->ToggleInputBlock(this, false);
    banner->Pull();
}

void NewGachaController::Show(const Action& onShown)
{
    StartRoutine(PlayClip("GachaWidgetsIntro", onShown));
    AnalyticsManager::ReportInAppViewOpen();
}

void NewGachaController::Hide(const Action& onHidden)
{
    // `OnDestroyed` unlocks the music too, so the call here only frees it earlier, before the
    // outro.
    ReleaseMusic();
    StartRoutine(PlayClip("GachaWidgetsOutro", onHidden));
    AnalyticsManager::ReportInAppViewClose();
}

Routine NewGachaController::PlayClip(std::string clip, Action onPlayed)
{
    anim->Play(clip);
    // Checks once a frame, so the callback comes in the first frame in which the clip no longer
    // plays.
    while (anim->IsPlaying(clip))
        co_await NextFrame();
    if (onPlayed)
        onPlayed();
}

void NewGachaController::ToggleGachaSelection(bool on)
{
    for (const auto& banner : _bannerControllers) {
        if (banner)
            banner->ToggleButton(on);
    }
}

Ref<FX> NewGachaController::LoadEffect(std::string_view id) const
{
    return _gachaStage && !id.empty() ? FXManager::Instance()->LoadFX(id, _gachaStage, AssetStorage::TEMPORARY)
                                      : nullptr;
}

void NewGachaController::PlayCoinToss(const std::string& ecfx, const Action& onTossed)
{
    const Ref<FX> toss = LoadEffect(ecfx.empty() ? "ec_gacha_cointoss_bronze_regular" : ecfx);
    if (!toss)
        return onTossed();
    // Played once, so that `length` is the time until the callback.
    toss->loop = false;
    toss->Play();
    GameplayUtility::Delay(this, toss->length, onTossed);
}

bool NewGachaController::PlayFX(std::string_view id)
{
    const Ref<FX> effect = LoadEffect(id);
    if (effect)
        effect->Play();
    return effect != nullptr;
}

std::string NewGachaController::GetCellPath(int /*index*/)
{
    return ConstantsManager::CM::GACHA_WIDGET_TEMPLATE;
}

void NewGachaController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const auto banner = cell.As<NewGachaWidgetController>();
    banner->Init(_catalog[index], this);
    // A cell can be filled again after a reload; adding it twice would make `ToggleGachaSelection`
    // switch the same banner twice.
    _bannerControllers.AddUnique(banner);
}

}  // namespace UI
