/*
 * Drives the panel of one hero from the actor's present values. `Init` binds the actor, puts both
 * bars at full and then calls `UpdateHealth`, which steers them to the true shares. The last
 * shares are kept, so a bar is steered only when its share has changed. `OnAbilityPlayed` fills
 * the notification, then plays it or, for a lead hero's ability in a match, the card. Hits, casts
 * and a full special meter are passed on to the portrait.
 */
#include "ui/battle/player_battle_hud_controller.h"

#include "base/text.h"
#include "base/type.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/rules/card_figures.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/all_tables.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/player_image_controller.h"
#include "ui/battle/property_icons_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/text/text_controller.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

/// The bar may still be on its way to an earlier share, so what it shows decides the direction.
void Steer(const Ref<ProgressBarWidgetController>& bar, float share)
{
    // Earlier motion is halted before the bar is read. If it was falling from 1 to 0.3 and stands
    // at 0.6 when a share of 0.5 comes in, it must drain, though 0.5 is more than the last target.
    bar->StopAllRoutines();
    bar->StopBar();
    if (share > bar->Fraction())
        bar->Grow(share);
    else
        bar->Drain(share);
}

}  // namespace

void PlayerBattleHudController::Describe(base::Type<PlayerBattleHudController>& type)
{
    using Panel = PlayerBattleHudController;
    type.Base<Component>()
        .OptionalField("_PlayerName", &Panel::_PlayerName)
        .Field("_PlayerLevel", &Panel::_PlayerLevel)
        .Field("_PlayerAffinity", &Panel::_PlayerAffinity)
        .OptionalField("_PlayerImage", &Panel::_PlayerImage)
        .Field("_PlayerImageController", &Panel::_PlayerImageController)
        .Field("_PlayerHealthBar", &Panel::_PlayerHealthBar)
        .Field("_PlayerShieldBar", &Panel::_PlayerShieldBar)
        .Field("_HealthCritValue", &Panel::_HealthCritValue)
        .OptionalField("_HealthCritGlow", &Panel::_HealthCritGlow)
        .Field("_SpecialPipsContainer", &Panel::_SpecialPipsContainer)
        .Field("_SpecialIcon", &Panel::_SpecialIcon)
        .Field("_NotificationAnimator", &Panel::_NotificationAnimator)
        .Field("_NotificationImage", &Panel::_NotificationImage)
        .Field("_NotificationText", &Panel::_NotificationText)
        .OptionalField("_CardAnimator", &Panel::_CardAnimator)
        .OptionalField("_CardView", &Panel::_CardView)
        .Field("_PropertyIconsController", &Panel::_PropertyIconsController);
}

void PlayerBattleHudController::Init(const Ref<ActorController>& player, bool ally, const std::string& playerName)
{
    _ally = ally;
    _player = player;
    if (_PlayerName)
        _PlayerName->SetText(playerName);

    // Found before `InitInternal`, whose first `UpdateHealth` fades this image's colour. Without
    // an image the bar still moves, but has no tint.
    _hpSprite = _PlayerHealthBar->Bar->GetComponent<engine::Image>();
    if (_hpSprite)
        _hpSprite->SetColor(UIColorsHelper::GetHealthColor(_lastHPRatio));
    // Must come before `InitInternal`: a hero who starts at critical health has the glow switched
    // on there, and this line would put it out again.
    if (_HealthCritGlow)
        _HealthCritGlow->SetActive(false);
    InitInternal();
}

void PlayerBattleHudController::InitInternal()
{
    const Ptr<Character> hero = _player->CharacterBase();
    _PlayerLevel->SetText(std::to_string(hero->Level));
    _PlayerAffinity->SetSprite(
        ActorDisplay::LoadCardIcon("attack_" + EnumName(hero->GetCharacterData()->AffinityType)));

    // Both bars start at 1 to match the initial `_lastHPRatio` and `_lastShieldRatio`. A share
    // that is still 1 is then skipped by the update, and the bar is already right.
    _PlayerHealthBar->Set(1);
    _PlayerShieldBar->Set(1);
    UpdateHealth();

    _SpecialIcon->SetSprite(ActorDisplay::LoadCardIcon("special_" + hero->ID));
    // One pip for each point of the maximum; `UpdateSpecialPips` later takes the number of pips as
    // the mark of a full meter.
    for (int i = 0; i < _player->ActorClass()->GetMaxSpecial(); ++i) {
        _specialPipAnimators.Add(
            UIManager::Create<engine::ClipPlayer>(CM::SPECIAL_BAR_PIP_TEMPLATE, _SpecialPipsContainer));
    }
    _PlayerImageController->Init(hero->ID);
    _PropertyIconsController->Init(_player);
}

void PlayerBattleHudController::UpdateHealth()
{
    if (!_player)
        return;
    // The bar shows health alone, while the text below adds the shield to it. With 80 health, 15
    // shield and a maximum of 100, the bar goes to 0.8 and the text is made from 95 and 100. A
    // negative shield counts as 0 there.
    ShowHealth(base::Clamp01(ActorDisplay::Share(_player->Health, _player->MaxHealth)));
    ShowShield();
    _PlayerHealthBar->SetBarText(
        ActorDisplay::OutOf(_player->Health + std::max<int>(_player->Shield, 0), _player->MaxHealth));
}

void PlayerBattleHudController::ShowHealth(float share)
{
    // Stores the new share and keeps the old one, which the colour fade starts from. An unchanged
    // share returns early, so motion already under way is not disturbed.
    const float previous = std::exchange(_lastHPRatio, share);
    if (share == previous)
        return;
    Steer(_PlayerHealthBar, share);
    if (_HealthCritGlow)
        _HealthCritGlow->SetActive(share <= _HealthCritValue);
    if (_hpSprite)
        StartRoutine(ChangeColor(previous, share));
}

Routine PlayerBattleHudController::ChangeColor(float prevHp, float hp)
{
    // The fade takes its time from the health bar's own setting.
    return ActorDisplay::FadeHealthTint(_hpSprite, prevHp, hp, _PlayerHealthBar->AnimConstantTime);
}

void PlayerBattleHudController::ShowShield()
{
    // A shield below 1 counts as none: the bar is hidden and set to 0 without motion. The stored
    // share becomes 0 too, so the next shield grows from empty.
    const bool shielded = _player->Shield >= 1;
    const float share = shielded ? base::Clamp01(ActorDisplay::Share(_player->Shield, _player->MaxShield)) : 0;
    _PlayerShieldBar->Object()->SetActive(shielded);
    if (!shielded)
        _PlayerShieldBar->Set(0);
    else if (share != _lastShieldRatio)
        Steer(_PlayerShieldBar, share);
    _lastShieldRatio = share;
}

void PlayerBattleHudController::UpdateSpecialPips()
{
    // Without the test for an empty list, a special of 0 would equal a count of 0 and pass for a
    // full meter.
    if (!_player || _specialPipAnimators.IsEmpty())
        return;
    const int special = _player->CurrentSpecial();
    ActorDisplay::LightPips(_specialPipAnimators, special, CM::CLIP_SPECIAL_IDLE, CM::CLIP_SPECIAL_DEACTIVATED);
    // With four pips, the portrait takes its focus pose at a special of 4 and leaves it at 3.
    _PlayerImageController->SetFocus(special == _specialPipAnimators.Count());
}

void PlayerBattleHudController::UpdatePropertyIcons()
{
    _PropertyIconsController->UpdatePropertyIcons();
}

void PlayerBattleHudController::OnPlayerDamaged()
{
    _PlayerImageController->TriggerHit();
}

void PlayerBattleHudController::OnAbilityPlayed(const Ref<AbilityController>& a)
{
    if (!a)
        return;

    const Ptr<AbilityData> card = RowOf(a);
    Ptr<engine::Sprite> icon = ActorDisplay::LoadCardIcon(ActorDisplay::TypeIconName(*card));
    // When the type has no icon, the affinity's name in lower case is tried. If that fails as
    // well, the image keeps its earlier sprite.
    if (!icon)
        icon = ActorDisplay::LoadCardIcon(base::ToLower(EnumName(card->AffinityType)));
    if (icon)
        _NotificationImage->SetSprite(icon);
    _NotificationText->SetText(card->GetLocalizedName());
    AudioManager::PlaySound("battle_ability_tag");

    const bool inMatch = ActorDisplay::InMatch();
    // Companions' abilities, and all abilities outside a match, use the plain notification.
    const bool asCard = inMatch && !a->Actor->IsCompanion();
    if (asCard)
        ShowPlayedCard(a);
    // Only an ally's side in a match comes in from the left; outside a match, both sides use the
    // right-hand clip.
    ActorDisplay::Replay(asCard ? _CardAnimator : _NotificationAnimator,
        inMatch && _ally ? CLIP_NOTIFICATION_LEFT : CLIP_NOTIFICATION_RIGHT);
}

void PlayerBattleHudController::ShowPlayedCard(const Ref<AbilityController>& ability)
{
    // Comes before the test for `_CardView`, so the portrait casts even in a template without a
    // card.
    _PlayerImageController->TriggerCast();
    if (!_CardView)
        return;

    _CardView->Init(ability->AbilityBase(), AbilityBase::CardMode::BATTLE);
    // The power is a preview worked out from the ability in play, put after the card's own power
    // icon.
    _CardView->UpdatePowerText(fmt::format("{} {}", _CardView->GetPowerIconInlineText(),
        GameplayUtility::GetAbilityPowerValuePreview(ability).OutputPower));
    if (!_ally)
        _CardView->SetHiddenProgressBarView();
}

}  // namespace UI
