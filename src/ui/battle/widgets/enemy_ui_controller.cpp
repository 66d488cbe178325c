/*
 * Keeps a floating bar in step with one actor: health, shield, target marks, callouts and an info
 * popup. Init binds the actor and must come first. Changes in the actor's numbers do not redraw
 * the bar directly; they set a dirty flag, and the next Tick redraws everything at once through
 * UpdateDisplay. The position is handled apart from that, in LateTick. The ground reticle is an
 * object of its own, which this component creates and destroys.
 */
#include "ui/battle/widgets/enemy_ui_controller.h"

#include "base/text.h"
#include "base/type.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/battle_manager.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/all_tables.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/callouts/callout_queue.h"
#include "ui/battle/property_icons_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {
namespace {

// Values of `BattleManager::TargetingMode`.
constexpr int TapToTarget = 1;
constexpr int ArrowFollowsReticle = 4;

/// How far the row of effects reaches above the bar's position.
constexpr float EffectsHeight = 38;

void SetFill(const Ref<SceneObject>& bar, float share)
{
    // Only x carries the share, so 0.25 gives a quarter of the full width while y and z keep the
    // prefab's values.
    const Vec3 scale = bar->LocalScale();
    bar->SetLocalScale({share, scale.y, scale.z});
}

}  // namespace

void EnemyUIController::Describe(base::Type<EnemyUIController>& type)
{
    using Bar = EnemyUIController;
    type.Base<Component>()
        .Field("PropertyIconsControl", &Bar::PropertyIconsControl)
        .OptionalField("Level", &Bar::Level)
        .Field("AffinityImage", &Bar::AffinityImage)
        .Field("BarContainer", &Bar::BarContainer)
        .Field("HealthBar", &Bar::HealthBar)
        .OptionalField("HealthText", &Bar::HealthText)
        .Field("HealthCritValue", &Bar::HealthCritValue)
        .Field("HealthCritGlow", &Bar::HealthCritGlow)
        .Field("ShieldBar", &Bar::ShieldBar)
        .Field("ShieldText", &Bar::ShieldText)
        .OptionalField("BarObject", &Bar::BarObject)
        .Field("SelectGlow", &Bar::SelectGlow)
        .OptionalField("SelectArrow", &Bar::SelectArrow)
        .Field("CalloutObject", &Bar::CalloutObject)
        .Field("CalloutImage", &Bar::CalloutImage)
        .Field("CalloutText", &Bar::CalloutText)
        .Field("CanvasGroup", &Bar::CanvasGroup)
        .Field("FollowTarget", &Bar::FollowTarget)
        .Field("UseTargetReticle", &Bar::UseTargetReticle);
}

void EnemyUIController::Init(const Ref<ActorController>& actor)
{
    _enemy = actor;
    _enemyData = actor->CharacterBase()->GetCharacterData();
    _callouts = GetOrAddComponent<CalloutQueue>();
    _targetReticle = ActorDisplay::CreateReticle(TARGET_UI, actor);
    PropertyIconsControl->Init(actor);

    _hpSprite = HealthBar->GetComponent<engine::Image>();
    // The tint starts at the colour of full health; ShowHealth fades it from there when the share
    // changes. A bar without an Image goes untinted.
    if (_hpSprite)
        _hpSprite->SetColor(UIColorsHelper::GetHealthColor(1));
    HealthCritGlow->SetActive(false);
    if (Level)
        Level->SetText(std::to_string(actor->CharacterBase()->Level));
    // The icon's name is built from the enum's name in lower case, so a type named Fire would look
    // for "affinity_fire". If no icon is found, the prefab's image stays.
    if (const auto icon = ActorDisplay::LoadCardIcon("affinity_" + base::ToLower(EnumName(_enemyData->AffinityType))))
        AffinityImage->SetSprite(icon);
    // Nothing has been drawn from the actor's health or shield yet; the first Tick does that.
    MarkDirty();
}

// A revived actor gets a new bar, and with it a new reticle.
void EnemyUIController::OnDestroyed()
{
    Destroy(_targetReticle);
}

std::string EnemyUIController::ID() const
{
    return _enemyData ? _enemyData->ID : "";
}

void EnemyUIController::Tick()
{
    // However many changes mark the bar within a frame, it is redrawn once. The flag is cleared
    // before the redraw, so a mark set during it survives for the next frame.
    if (std::exchange(_dirty, false))
        UpdateDisplay();
}

// Late, or the bar would trail its actor by a frame.
void EnemyUIController::LateTick()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!FollowTarget || !_enemy || !battle || !battle->SuperCamController())
        return;
    // The actor's place is seen by the battle camera and has to be converted to the UI camera's
    // space. The HUD limit is applied afterwards because it corrects the position set here.
    Object()->SetPosition(WindowsManager::Instance()->SuperCamToUICam(_enemy->UIDisplayWorld()));
    ActorDisplay::KeepBelowHud(Object(), EffectsHeight);
}

void EnemyUIController::UpdateDisplay()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    // During results and quitting the bar keeps its last look.
    if (!_enemy || !battle || battle->BattleState() == BattleStates::RESULTS
        || battle->BattleState() == BattleStates::QUITTING)
        return;

    // This has to run first, because ShowTargeting reads the UseTargetReticle that it may switch
    // off.
    ApplyActorRules();
    ShowShield();
    ShowHealth();
    ShowTargeting();
    PropertyIconsControl->UpdatePropertyIcons();
}

void EnemyUIController::ApplyActorRules()
{
    // Outside a match the actor's specification may forbid the reticle; inside one, only the
    // opposing lead is treated apart. Both rules only switch things off, and no branch here
    // switches them on again.
    if (!ActorDisplay::InMatch()) {
        if (_enemy->ActorSpec() && !_enemy->ActorSpec()->UseTargetReticle)
            UseTargetReticle = false;
    } else if (_enemy->IsEnemyPC()) {
        // The opposing lead has a panel and a reticle on the HUD.
        BarContainer->SetActive(false);
        UseTargetReticle = false;
    }
}

void EnemyUIController::ShowShield()
{
    const int shield = std::max<int>(_enemy->Shield, 0);
    // The bar is measured against the largest shield seen since it was last zero. A shield of 50
    // fills it, a drop to 20 shows 20 of 50, a rise to 80 makes it full again at 80 of 80, and
    // zero resets the measure.
    _shieldAmount = shield > 0 ? std::max(_shieldAmount, shield) : 0;
    SetFill(ShieldBar, ActorDisplay::Share(shield, _shieldAmount));
    ShieldText->SetText(ActorDisplay::OutOf(shield, _shieldAmount));
    ShieldText->Object()->SetActive(shield > 0);
}

void EnemyUIController::ShowHealth()
{
    // The old share is read back from the bar's own scale, so this must happen before SetFill
    // overwrites it.
    const float previous = HealthBar->LocalScale().x;
    const float share = ActorDisplay::Share(_enemy->Health, _enemy->MaxHealth);
    SetFill(HealthBar, share);
    if (_hpSprite && share != previous)
        StartRoutine(ActorDisplay::FadeHealthTint(_hpSprite, previous, share, ActorDisplay::HealthTintSeconds));
    // The threshold itself counts as critical, and so does a share of zero.
    HealthCritGlow->SetActive(share <= HealthCritValue);

    if (!HealthText)
        return;
    HealthText->SetText(ActorDisplay::OutOf(_enemy->Health, _enemy->MaxHealth));
    // The health number gives way once the shield reaches 1, which is when ShowShield puts up its
    // own number.
    HealthText->Object()->SetActive(_enemy->Shield < 1);
}

void EnemyUIController::ShowTargeting()
{
    const bool alive = _enemy->Health > 0;
    const bool marked = alive && ActorDisplay::IsMarked(_enemy);
    SelectGlow->SetActive(marked && UseTargetReticle);
    // A dead actor loses its reticle in every mode, since marked is then false. For a living one,
    // this redraw sets the reticle only in tap mode.
    if (!alive || BattleManager::TargetingMode == TapToTarget)
        ToggleGroundReticle(marked);

    const bool followsReticle = BattleManager::TargetingMode == ArrowFollowsReticle;
    // In the follow mode the arrow copies the state the reticle has now, not the mark; in other
    // modes the mark decides.
    ToggleSelectArrow(followsReticle ? _targetReticle->IsActiveSelf() : marked);
}

void EnemyUIController::ToggleDisplay(bool on)
{
    if (!_enemy)
        return ToggleBar(false);
    // Reticle and arrow follow the actor's targeting whatever the argument says; it governs the
    // bar alone.
    ToggleGroundReticle(_enemy->Targeted());
    ToggleSelectArrow(_enemy->Targeted());
    ToggleBar(on && _enemy->Health > 0);
}

void EnemyUIController::ToggleBar(bool show)
{
    // Fading the group out instead of deactivating the object lets ticks and running tint fades go
    // on.
    CanvasGroup->Alpha = show ? 1 : 0;
}

void EnemyUIController::ToggleGroundReticle(bool on)
{
    // Skipping when the state already matches also skips the arrow below. With UseTargetReticle
    // off, a request to switch on passes this check but still leaves the reticle dark.
    if (!_targetReticle || _targetReticle->IsActiveSelf() == on)
        return;
    _targetReticle->SetActive(on && UseTargetReticle);
    if (BattleManager::TargetingMode == ArrowFollowsReticle)
        ToggleSelectArrow(on);
}

void EnemyUIController::ToggleSelectArrow(bool on)
{
    if (SelectArrow)
        SelectArrow->SetActive(on && UseTargetReticle);
}

void EnemyUIController::ShowInfoPopup()
{
    // A popup that is already up is kept, and RefreshInfoPopup brings it up to date.
    if (_infoPopup)
        return;
    _infoPopup = ActorDisplay::OpenInfoPopup(
        _enemy, ActorDisplay::InMatch() && _enemy->OwnerID != Owners::Player && _enemy->IsCompanion());
}

void EnemyUIController::RefreshInfoPopup()
{
    if (_infoPopup)
        _infoPopup->UpdateStatus();
}

void EnemyUIController::OnActorOutputInfo(const Ptr<OutputData>& output)
{
    // Unlike the callout handlers below, this one also marks the bar for a redraw, besides
    // queueing the callout and refreshing the popup.
    _callouts->Add(_enemy, output);
    RefreshInfoPopup();
    MarkDirty();
}

void EnemyUIController::OnActorCalloutInfo(const Ptr<CalloutInfo>& info)
{
    _callouts->Add(_enemy, info);
    RefreshInfoPopup();
}

void EnemyUIController::OnActorCalloutInfo(const std::string& text)
{
    OnActorCalloutInfo(CalloutInfo::TextToCalloutInfo(text));
}

void EnemyUIController::OnActorAbilityStarted(const Ref<AbilityController>& ability)
{
    const Ptr<AbilityData> card = RowOf(ability);
    const Ptr<engine::Sprite> icon = UIManager::LoadSprite(card->GetIcon(), true);
    // An ability whose icon cannot be loaded gets the placeholder, so the callout does not show
    // the previous ability's picture.
    CalloutImage->SetSprite(icon ? icon : UIManager::LoadSprite("AbilityIcons_Bundle/placeholder_ability_1", true));
    CalloutText->SetText(card->GetLocalizedName());

    // Switching it on restarts its clip.
    CalloutObject->SetActive(false);
    CalloutObject->SetActive(true);
}

}  // namespace UI
