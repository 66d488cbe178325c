#include "ui/battle/callouts/callout_controller.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/all_tables.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/battle/actor_display.h"
#include "ui/battle/callouts/hazard_callout_controller.h"
#include "ui/battle/property_icons_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

using InfoTypes = CalloutInfo::InfoTypes;

constexpr Vec3 OutOfSight{99999, 99999, 0};
/// An actor that moves less than this in a frame leaves its callouts where they are.
constexpr float FollowThreshold = 0.05f;
/// Callouts that are stacked by `offset` overlap a little.
constexpr float OffsetsToAHeight = 1.25f;
/// Without it, the numbers of a tall fighter would leave the screen before they could be read.
constexpr float RoomToRise = 100;
/// How far a callout reaches below its place as it leaps, and above it at the top of its rise.
constexpr float ReachBelow = 72;
constexpr float ReachAbove = RoomToRise + 40;
/// A burst's word ("Critical!", "Grazed") hangs under the number, its middle 56 below, 52 high, and lands from 2.2
/// times its size.
constexpr float BurstReachBelow = 56 + 52 * 2.2f / 2;
constexpr char DodgeSound[] = "battle_dodge";

std::string PathOf(std::string_view templateName)
{
    return fmt::format("{}{}", CM::CALLOUT_DIR, templateName);
}

std::string_view TemplateFor(const CalloutInfo& info)
{
    switch (info.InfoType) {
    case InfoTypes::DAMAGE:
        return info.Dodged ? CM::COMMONTEXT_TEMPLATE : CM::STATUS_TEMPLATE;
    case InfoTypes::HEAL:
    case InfoTypes::DRAIN:
    case InfoTypes::SHIELD:
        return CM::HEAL_TEMPLATE;
    case InfoTypes::AILMENT:
    case InfoTypes::DEBUFF:
    case InfoTypes::ELEMENTAL_DAMAGE:
        return CM::STATUS_TEMPLATE;
    case InfoTypes::BUFF:
        return CM::BUFF_TEMPLATE;
    case InfoTypes::AFFINITY_DAMAGE:
        return CM::BONUS_TEMPLATE;
    case InfoTypes::MANA:
        return CM::MANATEXT_TEMPLATE;
    default:
        return CM::COMMONTEXT_TEMPLATE;
    }
}

}  // namespace

void CalloutController::Describe(base::Type<CalloutController>& type)
{
    type.Base<Component>()
        .Field("TextAnimator", &CalloutController::TextAnimator)
        .OptionalField("DynamicText", &CalloutController::DynamicText)
        .OptionalField("DynamicIcon", &CalloutController::DynamicIcon)
        .OptionalField("HazardCallout", &CalloutController::HazardCallout);
}

void CalloutController::PreloadCalloutPrefabs()
{
    for (const char* name :
        {CM::STATUS_TEMPLATE, CM::HEAL_TEMPLATE, CM::CRIT_TEMPLATE, CM::DAMAGE_TEMPLATE, CM::COMMONTEXT_TEMPLATE,
            CM::BONUS_TEMPLATE, CM::WAVE_START_TEMPLATE, CM::BUFF_TEMPLATE, CM::MANATEXT_TEMPLATE})
        UIManager::LoadPrefab(PathOf(name), false);

    const int mitigation = Tables()->Constants->GetIntConstant(ConstantsManager::DataConstants::BATTLE_EVADE_MIT);
    if (mitigation > 0)
        DamageBlock = 100 - mitigation;
    PreloadIconIndexDictionary();
}

Ref<CalloutController> CalloutController::ShowCalloutInfo(
    const Ptr<CalloutInfo>& info, const Ref<ActorController>& target)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (battle && battle->BattleState() != BattleStates::RUNNING && battle->BattlePhase() != BattlePhases::FIGHT)
        return {};

    const InfoTypes kind = info->InfoType;
    if (kind == InfoTypes::DAMAGE && (info->CriticalHit || info->Dodged))
        ShowBurst(info->CriticalHit ? InfoTypes::CRITICAL : InfoTypes::DODGE, target);
    else if (kind == InfoTypes::RESIST || kind == InfoTypes::NULLIFY || kind == InfoTypes::DODGE)
        AudioManager::PlaySound(DodgeSound);

    const Ref<CalloutController> callout = Spawn(TemplateFor(*info));
    if (!callout)
        return {};
    if (kind == InfoTypes::AFFINITY_DAMAGE && callout->DynamicIcon)
        callout->DynamicIcon->SetSprite(ActorDisplay::LoadCardIcon(info->IconString));
    callout->DynamicText->SetText(kind == InfoTypes::MANA ? GetCalloutText(info) : info->CalloutText);
    callout->TargetActor = target;
    callout->PlaceOver(target);
    callout->PlayOnce();
    return callout;
}

void CalloutController::ShowBurst(InfoTypes kind, const Ref<ActorController>& target)
{
    const bool critical = kind == InfoTypes::CRITICAL;
    const Ref<CalloutController> burst = Spawn(critical ? CM::CRIT_TEMPLATE : CM::DODGETEXT_TEMPLATE);
    if (!burst)
        return;
    burst->Info = New<CalloutInfo>();
    burst->Info->InfoType = kind;
    burst->PlaceOver(target);
    burst->PlayOnce();
    AudioManager::PlaySound(critical ? "battle_critical" : DodgeSound);
}

Ref<CalloutController> CalloutController::ShowText(const std::string& templateName, Vec3 position, int offset,
    const std::string& text, std::function<void()> onComplete)
{
    const Ref<CalloutController> callout = Spawn(templateName);
    if (!callout) {
        // The battle waits for its banner.
        if (onComplete)
            onComplete();
        return {};
    }

    if (position != Vec3(0)) {
        const Ref<WindowsManager> windows = WindowsManager::Instance();
        const float step = RectTransform::Of(callout)->Height() * windows->GetScaleFactor() / OffsetsToAHeight;
        const Vec3 lift{0, step * static_cast<float>(offset), 0};
        callout->Object()->SetPosition(offset > 0
                ? windows->ScreenToUIPoint(windows->GetUICamera()->WorldToScreenPoint(position) + lift)
                : position);
    }
    if (!text.empty() && callout->DynamicText)
        callout->DynamicText->SetText(Localize(text));
    callout->PlayOnce(std::move(onComplete));
    return callout;
}

Ref<CalloutController> CalloutController::Spawn(std::string_view templateName)
{
    const Ref<SceneObject> object = UIManager::LoadPrefab(PathOf(templateName));
    if (!object)
        return {};
    WindowsManager::Instance()->AddToCanvas(object, UILayer::SCREEN);
    return object->GetComponent<CalloutController>();
}

Vec3 CalloutController::ActorPositionToCalloutPosition(Vec3 actorTopPosition)
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    return windows->ScreenToUIPoint(windows->GetUICamera()->WorldToScreenPoint(actorTopPosition));
}

void CalloutController::PlaceOver(const Ref<ActorController>& actor)
{
    Object()->SetPosition(
        ActorPositionToCalloutPosition(WindowsManager::Instance()->SuperCamToUICam(actor->ActorTopPosition())));
    ActorDisplay::KeepBelowHud(Object(), RoomToRise);
    KeepClearOfBar(actor);
    if (Info)
        KeepWordClearOfBar(actor);
}

std::optional<std::pair<float, float>> CalloutController::BarSpan(const Ref<ActorController>& actor) const
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    const Ref<EnemyUIController> bar = battle ? battle->GetActorDisplay(actor) : nullptr;
    const Ref<SceneObject> parent = Object()->Parent();
    if (!bar || !bar->FollowTarget || !bar->BarContainer || !bar->BarContainer->IsActiveInHierarchy() || !parent)
        return std::nullopt;

    float top = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    const auto cover = [&](const Ref<SceneObject>& part) {
        for (const Vec3& corner : engine::RectTransform::Of(part)->WorldCorners()) {
            const float y = parent->InverseTransformPoint(corner).y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    };
    cover(bar->BarContainer);
    if (const Ref<SceneObject> icons = bar->PropertyIconsControl ? bar->PropertyIconsControl->Object() : nullptr; icons
        && icons->IsActiveInHierarchy() && icons->Children().Any([](const auto& icon) { return icon->IsActiveSelf(); }))
        cover(icons);
    return std::pair{top, bottom};
}

// The numbers rise from the head, through the floating bar that hangs over it: they start above the bar instead, or,
// where the top of the screen leaves no room for them there, below it.
void CalloutController::KeepClearOfBar(const Ref<ActorController>& actor)
{
    const auto span = BarSpan(actor);
    if (!span)
        return;
    const auto [top, bottom] = *span;
    Vec3 position = Object()->LocalPosition();
    if (position.y - ReachBelow >= top || position.y + ReachAbove <= bottom)
        return;
    position.y = top + ReachBelow;
    Object()->SetLocalPosition(position);
    ActorDisplay::KeepBelowHud(Object(), RoomToRise);
    if (Object()->LocalPosition().y < position.y)
        Object()->SetLocalPosition({position.x, bottom - ReachAbove, position.z});
}

// A burst starts where its number does, and its word hangs lower. Over the bar, the burst stands higher than the
// number, which it need not leave room to rise: as high as the screen lets it.
void CalloutController::KeepWordClearOfBar(const Ref<ActorController>& actor)
{
    const auto span = BarSpan(actor);
    if (!span)
        return;
    const auto [top, bottom] = *span;
    Vec3 position = Object()->LocalPosition();
    if (position.y < bottom || position.y - BurstReachBelow >= top)
        return;
    position.y = top + BurstReachBelow;
    Object()->SetLocalPosition(position);
    ActorDisplay::KeepBelowHud(Object(), 0);
}

void CalloutController::Tick()
{
    if (!TargetActor)
        return;
    const Vec3 top = TargetActor->ActorTopPosition();
    const Vec3 previous = std::exchange(PreviousActorPosition, top);
    if (previous != Vec3(0) && glm::distance(previous, top) > FollowThreshold)
        PlaceOver(TargetActor);
}

void CalloutController::PlayAnimation(const std::string& trigger, std::function<void()> onComplete)
{
    TextAnimator->SetEnabled(true);
    StartRoutine(AnimatorExtension::TriggerWithCallback(TextAnimator, trigger, std::move(onComplete)));
}

void CalloutController::PlayOnce(std::function<void()> onComplete)
{
    PlayAnimation(CM::TRIGGER_PLAY, [this, onComplete = std::move(onComplete)] {
        Object()->SetPosition(OutOfSight);
        Destroy(Object());
        if (onComplete)
            onComplete();
    });
}

void CalloutController::DisplayHazard(const Ptr<HazardController>& hazard)
{
    if (!hazard)
        return;
    HazardCallout->SetHazardInfo(hazard);
    HazardCallout->Object()->SetActive(true);
}

}  // namespace UI
