/*
 * Sets up the battle screen and keeps its meters and controls in step with the fight. Init comes
 * first, as it stores the player, deals the tray and creates the pips and reticles. After that,
 * health, cards and effect icons are redrawn through MarkDirty and Tick, while mana, special pips
 * and button labels change at once when their update method is called. One class serves the
 * templates of normal fights and of matches, so parts that only one of them has can be empty.
 */
#include "ui/battle/battle_hud_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/pvp_info.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/all_tables.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/actor_display.h"
#include "ui/battle/callouts/callout_queue.h"
#include "ui/battle/player_battle_hud_controller.h"
#include "ui/battle/turn_indication_controller.h"
#include "ui/battle/widgets/emote_display_controller.h"
#include "ui/battle/widgets/emote_select_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

/// For the parts that only one of the two templates has.
void Show(const Ref<engine::Entity>& part, bool shown)
{
    if (part)
        part->Object()->SetActive(shown);
}

std::string OwnNickname()
{
    const Ref<ClientManager> client = ClientManager::Instance();
    // Empty without a client or a logged-in user, so the panel can be set up either way.
    return client && client->User() ? client->User()->Nickname : "";
}

}  // namespace

void BattleHudController::Describe(base::Type<BattleHudController>& type)
{
    using Hud = BattleHudController;
    // The code here uses the required fields without a check. Whatever is registered as optional
    // has to be tested before use, or go through Show, which skips empty parts.
    type.Base<Component>()
        .Field("HudAnimator", &Hud::HudAnimator)
        .Field("RibbonBar", &Hud::RibbonBar)
        .OptionalField("WaveBannerContainer", &Hud::WaveBannerContainer)
        .OptionalField("WaveCount", &Hud::WaveCount)
        .Field("HazardGroup", &Hud::HazardGroup)
        .Field("InnateContainer", &Hud::InnateContainer)
        .Field("CardTray", &Hud::CardTray)
        .Field("NextContainer", &Hud::NextContainer)
        .Field("ManaCount", &Hud::ManaCount)
        .Field("ManaCountAnimator", &Hud::ManaCountAnimator)
        .Field("ManaPipsContainer", &Hud::ManaPipsContainer)
        .OptionalField("SettingsButton", &Hud::SettingsButton)
        .OptionalField("PVPSettingsButton", &Hud::PVPSettingsButton)
        .OptionalField("AffinityButton", &Hud::AffinityButton)
        .OptionalField("AffinityWheelContainer", &Hud::AffinityWheelContainer)
        .OptionalField("FastForwardGroup", &Hud::FastForwardGroup)
        .OptionalField("FastForwardButtonText", &Hud::FastForwardButtonText)
        .OptionalField("AutoPlayButtonText", &Hud::AutoPlayButtonText)
        .Field("PlayerBattleHudController", &Hud::PlayerBattleHudController)
        .OptionalField("EnemyPlayerBattleHudController", &Hud::EnemyPlayerBattleHudController)
        .OptionalField("EmoteSelectController", &Hud::EmoteSelectController)
        .OptionalField("PlayerEmoteController", &Hud::PlayerEmoteController)
        .OptionalField("EnemyEmoteController", &Hud::EnemyEmoteController)
        .Method("OnAutoToggleClicked", &Hud::OnAutoToggleClicked)
        .Method("OnSpeedClicked", &Hud::OnSpeedClicked)
        .Method("QuitBattle", &Hud::QuitBattle)
        .Method("ShowQuitBattleDialogue", &Hud::ShowQuitBattleDialogue);
}

void BattleHudController::OnCreated()
{
    _playerCallouts = AddComponent<CalloutQueue>();
    _opponentCallouts = AddComponent<CalloutQueue>();
}

void BattleHudController::Init(
    const Ref<ActorController>& player, const Ref<ActorController>& enemy, const Ptr<PVPInfo>& pvpInfo)
{
    // Has to come first: the panels and the label of the auto-play button read it.
    _player = player;
    InitPanels(enemy, pvpInfo);
    ShowControls();
    UpdateAutoFightText();
    UpdateFastForwardText();
    SetUpCardTray();
    // Comes after the tray is set up, so that there are cards to dim.
    ToggleAbilityButtons(false);

    if (!_targetReticle)
        _targetReticle = ActorDisplay::CreateReticle(CM::PLAYER_RETICLE_TEMPLATE, player);
    // Only a match passes an enemy, so a normal fight has no second reticle, and toggling it does
    // nothing.
    if (enemy)
        _enemyPlayerReticle = ActorDisplay::CreateReticle(EnemyUIController::TARGET_UI, enemy);
    // One pip for each point of mana, in the order in which LightPips lights them.
    for (int i = 0; i < ActorController::MAX_MANA; ++i)
        _manaPipAnimators.Add(UIManager::Create<engine::ClipPlayer>(CM::MANA_BAR_PIP_TEMPLATE, ManaPipsContainer));

    // Ends Init for a HUD without emotes, so set-up that a normal fight needs as well has to go
    // above this line.
    if (!EmoteSelectController)
        return;
    // WhileAlive ties the listener to this HUD, whose members the lambda uses. The player is read
    // when an emote is chosen, not when the listener is registered.
    EmoteSelectController->RegisterSelectListener(WhileAlive(this, [this](const Ptr<PvPEmotesData>& emote) {
        if (PlayerEmoteController)
            PlayerEmoteController->PlayEmote(emote, _player->CharacterBase()->ID);
    }));
}

void BattleHudController::InitPanels(const Ref<ActorController>& enemy, const Ptr<PVPInfo>& pvpInfo)
{
    PlayerBattleHudController->Init(_player, true, OwnNickname());
    if (!EnemyPlayerBattleHudController || !enemy)
        return;
    // An enemy without match info goes by the localized name of its character.
    EnemyPlayerBattleHudController->Init(enemy, false,
        pvpInfo ? pvpInfo->OldOpponentInfo->Nickname : enemy->CharacterBase()->GetCharacterData()->GetLocalizedName());
}

void BattleHudController::ShowControls()
{
    // Without a battle these parts keep the visibility they have in the template; the check for
    // popups below still applies.
    if (const Ref<BattleManager> battle = BattleManager::Instance()) {
        const Ref<FtueManager> tutorial = FtueManager::Instance();
        const bool normal = !battle->IsPVP();
        // Hidden in matches and in the tutorial. A missing tutorial manager counts as not being in
        // the tutorial.
        Show(FastForwardGroup, normal && !(tutorial && tutorial->InTutorial()));
        Show(SettingsButton, normal);
        Show(PVPSettingsButton, !normal);
        Show(WaveBannerContainer, normal);
        if (normal)
            Show(AffinityWheelContainer, true);
    }
    // Must stay after the block above, which shows one of the settings buttons regardless of the
    // tutorial. Run earlier, it would be undone there.
    if (FtueManager::ShowPopups())
        return;
    for (const Ref<ButtonBaseController>& button : PopupButtons())
        Show(button, false);
}

List<Ref<ButtonBaseController>> BattleHudController::PopupButtons() const
{
    List<Ref<ButtonBaseController>> buttons{SettingsButton, PVPSettingsButton, AffinityButton};
    // Drops the buttons that this template lacks, so callers can use each entry without a check.
    buttons.RemoveAll(std::logical_not());
    return buttons;
}

List<Ref<PlayerBattleHudController>> BattleHudController::Panels() const
{
    // The player's own panel comes first; the list has a second entry only if the template has a
    // panel for the opponent.
    if (EnemyPlayerBattleHudController)
        return {PlayerBattleHudController, EnemyPlayerBattleHudController};
    return {PlayerBattleHudController};
}

void BattleHudController::RegisterHandlers(const Ref<IBattleHUDInputListener>& l)
{
    OnAbilitySelected.Add(l, &IBattleHUDInputListener::OnAbilitySelected);
}

void BattleHudController::UnregisterHandlers(const Ref<IBattleHUDInputListener>& l)
{
    OnAbilitySelected.Remove(l, &IBattleHUDInputListener::OnAbilitySelected);
}

void BattleHudController::CleanUp()
{
    // The turn indicator has an object of its own, which is destroyed explicitly along with the
    // HUD's.
    if (_turnIndicator)
        Destroy(_turnIndicator->Object());
    Destroy(Object());
}

void BattleHudController::ToggleDisplay(bool on)
{
    // The clip plays from its start on each call, even if the HUD is already in that state.
    ActorDisplay::Replay(HudAnimator, on ? CM::CLIP_HUD_IN : CM::CLIP_HUD_OUT);
    for (const Ref<ButtonBaseController>& button : PopupButtons())
        button->Button()->SetEnabled(on);
    // QuitBattle and ShowQuitBattleDialogue depend on this flag. It starts as false, so both do
    // nothing until the HUD is first shown.
    _hudVisible = on;
}

void BattleHudController::Tick()
{
    // However often the HUD is marked within a frame, it redraws once. The flag is cleared before
    // the work, so a mark set during the redraw is kept for the next frame.
    if (!std::exchange(_dirty, false))
        return;
    UpdateHealth();
    UpdateAbilityButtons();
    UpdatePropertyIcons();
}

void BattleHudController::UpdateHealth()
{
    for (const auto& panel : Panels())
        panel->UpdateHealth();
    // Without an opponent's panel the reticles are left alone here, and only direct calls of the
    // toggle methods change them.
    if (!EnemyPlayerBattleHudController)
        return;

    if (const Ref<ActorController> enemy = EnemyPlayerBattleHudController->Player())
        ToggleEnemyGroundReticle(ActorDisplay::IsMarked(enemy));
    if (const Ref<ActorController> player = PlayerBattleHudController->Player())
        ToggleGroundReticle(ActorDisplay::IsMarked(player));
}

void BattleHudController::UpdatePropertyIcons()
{
    for (const auto& panel : Panels())
        panel->UpdatePropertyIcons();
}

void BattleHudController::UpdateSpecialPips()
{
    // Not part of the redraw in Tick, so whoever changes the special meter has to call this.
    for (const auto& panel : Panels())
        panel->UpdateSpecialPips();
}

void BattleHudController::UpdateManaPips()
{
    // The pips exist only after Init; earlier calls do nothing.
    if (!_player || _manaPipAnimators.IsEmpty())
        return;
    // With 3 mana, the first three pips play the idle clip, the rest the deactivated one, and the
    // number reads 3.
    ActorDisplay::LightPips(_manaPipAnimators, _player->CurrentMana(), CM::CLIP_MANA_IDLE, CM::CLIP_MANA_DEACTIVATED);
    ManaCount->SetText(std::to_string(_player->CurrentMana()));
}

void BattleHudController::ToggleCooldowns()
{
    ManaCountAnimator->SetTrigger(CM::TRIGGER_NOTIFY);
}

void BattleHudController::ToggleGroundReticle(bool on)
{
    Show(_targetReticle, on);
}

void BattleHudController::ToggleEnemyGroundReticle(bool on)
{
    Show(_enemyPlayerReticle, on);
}

void BattleHudController::OnAutoToggleClicked()
{
    if (!_player)
        return;
    // The switch comes first, so that both the report and the label read the new state.
    _player->SetAI(!_player->AIActive());
    BattleManager::Instance()->ReportBattleInteractionAnalytics("auto", _player->AIActive());
    UpdateAutoFightText();
}

// The label names what a tap would do.
void BattleHudController::UpdateAutoFightText()
{
    if (AutoPlayButtonText && _player)
        AutoPlayButtonText->SetLabel(_player->AIActive() ? "ID_BUTTON_AUTO_PLAY_OFF" : "ID_BUTTON_AUTO_PLAY_ON");
}

void BattleHudController::OnSpeedClicked()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;

    // Wraps around after the last speed: with three entries, taps go from 0 to 1, 2 and back to 0.
    // Index 0 counts as the normal speed.
    _fastForwardIndex = (_fastForwardIndex + 1) % static_cast<int>(BattleManager::BattleTimeScales.size());
    const bool raised = _fastForwardIndex != 0;
    if (raised)
        battle->RefreshFastForwardAudio(_fastForwardIndex);
    battle->ReportBattleInteractionAnalytics("speedUp", _fastForwardIndex);

    // The lock keeps slow-motion effects from undoing the player's choice.
    battle->SetTimeScaleLock(false);
    // The speed is set between the two lock calls, so a lock left by the previous tap is off while
    // it changes.
    battle->SetBattleTimeScale(BattleManager::BattleTimeScales.at(_fastForwardIndex));
    // Back at index 0 the lock stays off, and effects can slow time down again.
    battle->SetTimeScaleLock(raised);
    UpdateFastForwardText();
}

void BattleHudController::UpdateFastForwardText()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!FastForwardButtonText || !battle)
        return;
    // Effects slow time down only at the normal speed, which the button goes on showing.
    const float speed = std::max(battle->GameTimeScale(), 1.0f);
    // A scale of 0.3 during an effect is shown as 1, and a scale of 2 as 2.
    FastForwardButtonText->SetText(Format(Localize("ID_BUTTON_FAST_FORWARD_RATE"), base::FormatNumber(speed, "0")));
}

void BattleHudController::QuitBattle()
{
    // A tap while the HUD is hidden is ignored.
    if (_hudVisible)
        WindowsManager::Open(CM::BATTLE_OPTIONS_TEMPLATE, UILayer::POPUP);
}

void BattleHudController::ShowQuitBattleDialogue()
{
    // Opens no window itself but goes straight to the BattleManager, unless the HUD is hidden or
    // there is no battle.
    if (_hudVisible && BattleManager::Instance())
        BattleManager::Instance()->QuitBattle();
}

}  // namespace UI
