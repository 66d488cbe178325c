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
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/free_room.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/battle/actor_display.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/callouts/callout_motion.h"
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
/// How finely the word's life is looked at.
constexpr float WordStep = 1.0f / 30;
/// The room that a word leaves round what it keeps clear of.
constexpr float WordMargin = 4;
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
    Ref<CalloutController> burst;
    if (kind == InfoTypes::DAMAGE && (info->CriticalHit || info->Dodged))
        burst = ShowBurst(info->CriticalHit ? InfoTypes::CRITICAL : InfoTypes::DODGE, target);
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
    if (burst) {
        burst->_number = callout;
        burst->PlaceWord();
    }
    return callout;
}

Ref<CalloutController> CalloutController::ShowBurst(InfoTypes kind, const Ref<ActorController>& target)
{
    const bool critical = kind == InfoTypes::CRITICAL;
    const Ref<CalloutController> burst = Spawn(critical ? CM::CRIT_TEMPLATE : CM::DODGETEXT_TEMPLATE);
    if (!burst)
        return {};
    burst->Info = New<CalloutInfo>();
    burst->Info->InfoType = kind;
    burst->_struck = target;
    burst->PlaceOver(target);
    burst->PlaceWord();
    burst->PlayOnce();
    AudioManager::PlaySound(critical ? "battle_critical" : DodgeSound);
    return burst;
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
    const Ref<CalloutController> callout = object->GetComponent<CalloutController>();
    if (callout)
        callout->_shownAt = engine::Time::Now();
    return callout;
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
    if (_lift > 0) {
        Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(0, _lift, 0));
        ActorDisplay::KeepBelowHud(Object(), RoomToRise);
    }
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

namespace {

/// What a text's letters take, about its middle.
Vec2 LettersOf(const engine::Text& text)
{
    return glm::min(text.Area().Size(), Vec2(text.PreferredWidth(), text.PreferredHeight()));
}

/// The least upright rectangle that holds the object's rectangle, in the space of another.
engine::Rect RectIn(const Ref<SceneObject>& space, const Ref<SceneObject>& object)
{
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : RectTransform::Of(object)->WorldCorners()) {
        const Vec2 point = space->InverseTransformPoint(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return engine::Rect::FromCorners(low, high);
}

engine::Rect Around(Vec2 middle, Vec2 reach)
{
    return engine::Rect::FromCorners(middle - reach, middle + reach);
}

/// Something on the layer that moves as its template's clip takes it: its middle, half its extent at its own size, how
/// long it has shown, and how it moves.
struct Mover {
    Vec2 Place;
    Vec2 Half;
    float Shown = 0;
    CalloutMotion Motion;
    /// Of a number: it is the word's own, which goes up with the word where a place raises it.
    bool Own = false;
};

/// The fighters' figures in the layer: of the one struck, and of the others.
struct Figures {
    std::optional<engine::Rect> Struck;
    List<engine::Rect> Others;
};

/// How much more of the area lies over another fighter than over the one struck.
float Astray(const engine::Rect& area, const Figures& figures)
{
    float astray = 0;
    for (const engine::Rect& other : figures.Others)
        astray = std::max(astray, area.Intersection(other).Area());
    return std::max(0.0f, astray - (figures.Struck ? area.Intersection(*figures.Struck).Area() : 0));
}

/// A place to try for the word: its middle there at that size, with its number raised by `Lift` above its own place.
struct WordTry {
    Vec2 Word;
    float Size = 1;
    float Lift = 0;
    /// Summed over its moments, how much more of the word lies over another fighter than over the one struck.
    float Astray = 0;
    /// A word beside its number reads less as its own than one below it, or raised with it, and a smaller word is
    /// the last resort.
    float Moved = 0;
};

/// What the search for the word's place goes by.
struct WordSearch {
    /// Where the template puts the word, and the callout's place with its number's lift taken off.
    Vec2 Home;
    Vec2 Base;
    /// Half the word's extent at its own size.
    Vec2 Reach;
    /// How far its number may rise below the HUD's top row.
    float Highest = 0;
    const CalloutMotion& Motion;
    /// The rest of the word's life, moment by moment.
    std::span<const float> Moments;
    const Figures& Fighters;
};

/// Half the word's extent at its own size, tilted as it is.
Vec2 ReachOf(const engine::Text& word)
{
    const Vec2 letters = LettersOf(word);
    const float tilt = glm::radians(word.Object()->LocalEulerAngles().z);
    return Vec2(std::abs(std::cos(tilt)) * letters.x + std::abs(std::sin(tilt)) * letters.y,
               std::abs(std::sin(tilt)) * letters.x + std::abs(std::cos(tilt)) * letters.y)
        / 2.0f;
}

/// The figures of the other fighters, and of the one struck: a word that lies more over another's than over its own
/// reads as the other's. None without a fighter struck.
Figures FiguresIn(const Ref<SceneObject>& layer, const Ref<ActorController>& struck)
{
    const auto figureInLayer = [&](const Ref<ActorController>& fighter) -> std::optional<engine::Rect> {
        const engine::Rect drawn = fighter->ScreenRect();
        if (drawn.IsEmpty())
            return std::nullopt;
        const std::optional<Vec2> low = engine::ScreenToLocal(layer, drawn.Min());
        const std::optional<Vec2> high = engine::ScreenToLocal(layer, drawn.Max());
        if (!low || !high)
            return std::nullopt;
        return engine::Rect::FromCorners(glm::min(*low, *high), glm::max(*low, *high));
    };
    Figures figures;
    if (!struck)
        return figures;
    figures.Struck = figureInLayer(struck);
    for (const Ref<ActorController>& fighter : engine::FindComponents<ActorController>()) {
        if (fighter == struck)
            continue;
        if (const std::optional<engine::Rect> figure = figureInLayer(fighter))
            figures.Others.Add(*figure);
    }
    return figures;
}

/// From the word's age, or from when it first shows, to the end of its life.
List<float> MomentsOf(const CalloutMotion& motion, float age)
{
    List<float> moments;
    for (float time = std::max(age, motion.Shows()); time < motion.Life(); time += WordStep)
        moments.Add(time);
    return moments;
}

/// The places to try, and the word's box in each at each moment, one after another: lower or higher under its
/// number, to either side, with its number raised, at smaller sizes.
List<WordTry> TriesOf(const WordSearch& search, List<engine::Rect>& boxes)
{
    const float step = search.Reach.y / 2;
    List<WordTry> tries;
    for (const float size : {1.0f, 0.8f, 0.65f, 0.5f}) {
        for (int raise = 0; raise == 0 || (raise <= 6 && static_cast<float>(raise) * step <= search.Highest); ++raise) {
            const float lift = static_cast<float>(raise) * step;
            for (int down = -2; down <= 6; ++down) {
                for (int side = 0; side <= 6; ++side) {
                    // A quarter of the word's height higher or lower at a time, and a quarter of its width to either
                    // side.
                    const float across
                        = static_cast<float>((side + 1) / 2) * (side % 2 ? -1.0f : 1.0f) * search.Reach.x / 2;
                    const Vec2 offset = search.Home + Vec2(across, -static_cast<float>(down) * step);
                    WordTry place{offset, size, lift};
                    place.Moved = (std::abs(across) * 1.5f + static_cast<float>(std::abs(down)) * step) * size + lift
                        + (1 - size) * 2 * search.Reach.x;
                    const Vec2 middle = search.Base + Vec2(0, lift) + offset * size;
                    for (const float time : search.Moments) {
                        const engine::Rect area
                            = Around(middle, search.Reach * size * search.Motion.ScaleAt(time) + WordMargin);
                        place.Astray += Astray(area, search.Fighters);
                        boxes.Add(area);
                    }
                    tries.Add(place);
                }
            }
        }
    }
    return tries;
}

/// Of the places that cover least, the one that strays least onto the other fighters, and then moves least.
WordTry FindWordPlace(const WordSearch& search, std::span<const engine::KeepClear> keepClear, const engine::Rect& open)
{
    List<engine::Rect> boxes;
    const List<WordTry> tries = TriesOf(search, boxes);
    List<int> order(tries.Count());
    std::iota(order.begin(), order.end(), 0);
    order.Sort([&](int a, int b) {
        return std::tie(tries[a].Astray, tries[a].Moved) < std::tie(tries[b].Astray, tries[b].Moved);
    });
    const size_t moments = search.Moments.size();
    const List<engine::Place> places = order.Map([&](int index) {
        return engine::Place{std::span(boxes).subspan(index * moments, moments), Vec2(0, tries[index].Lift)};
    });
    const std::optional<engine::Room> room = engine::FindRoom(places, keepClear, open);
    return tries[order[room ? room->Index : 0]];
}

}  // namespace

/// What a burst's word keeps clear of: what stands still, the other words and the numbers that fly.
struct CalloutController::Surroundings {
    /// At each of the word's moments, as the search counts them: the other words and the numbers where they are then.
    /// Its own number goes up with it where a place raises it, from `lift`, where it stands now.
    List<engine::KeepClear> At(std::span<const float> moments, float age, float lift) const
    {
        List<engine::KeepClear> keepClear = Fixed.Map([](const engine::Rect& box) { return engine::KeepClear{box}; });
        for (int moment = 0; moment < static_cast<int>(moments.size()); ++moment) {
            const float time = moments[moment];
            for (const Mover& word : Words)
                keepClear.Add(
                    {Around(word.Place, word.Half * word.Motion.ScaleAt(word.Shown + time - age)), 1, moment});
            for (const Mover& number : Numbers) {
                const float numberAge = number.Shown + time - age;
                keepClear.Add({Around(number.Place - Vec2(0, number.Own ? lift : 0) + number.Motion.OffsetAt(numberAge),
                                   number.Half * number.Motion.ScaleAt(numberAge)),
                    1, moment, number.Own});
            }
        }
        return keepClear;
    }

    List<engine::Rect> Fixed;
    List<Mover> Words;
    List<Mover> Numbers;
};

CalloutController::Surroundings CalloutController::SurroundingsOf(
    const Ref<SceneObject>& layer, Vec2 reach, float now) const
{
    const auto inLayer = [&](const Ref<SceneObject>& object, Vec3 local) {
        return Vec2(layer->InverseTransformPoint(object->TransformPoint(local)));
    };
    const auto rectInLayer = [&](const Ref<SceneObject>& object) { return RectIn(layer, object); };
    Surroundings around;
    for (const Ref<SceneObject>& sibling : layer->Children()) {
        if (sibling == Object() || !sibling->IsActiveInHierarchy())
            continue;
        if (const Ref<EnemyUIController> bar = sibling->GetComponent<EnemyUIController>()) {
            if (!bar->BarContainer || !bar->BarContainer->IsActiveInHierarchy()
                || (bar->CanvasGroup && bar->CanvasGroup->Alpha <= 0))
                continue;
            // The level and affinity badges stand out of the bar's ends.
            engine::Rect area = rectInLayer(bar->BarContainer);
            for (const Ref<SceneObject>& part : bar->BarContainer->Children()) {
                if (part->IsActiveSelf())
                    area = area.Union(rectInLayer(part));
            }
            around.Fixed.Add(area);
            if (const Ref<SceneObject> icons
                = bar->PropertyIconsControl ? bar->PropertyIconsControl->Object() : nullptr;
                icons && icons->IsActiveInHierarchy()
                && icons->Children().Any([](const auto& icon) { return icon->IsActiveSelf(); }))
                around.Fixed.Add(rectInLayer(icons));
            continue;
        }
        const Ref<CalloutController> other = sibling->GetComponent<CalloutController>();
        if (!other)
            continue;
        if (other->Info && other->_wordHome) {
            if (const Ref<engine::Text> otherWord = sibling->GetComponentInChildren<engine::Text>()) {
                around.Words.Add({inLayer(otherWord->Object(), Vec3(0)), reach * sibling->LocalScale().x,
                    now - other->_shownAt, CalloutMotion(other->TextAnimator, otherWord->Object())});
            }
        } else if (other->TargetActor && other->DynamicText && !other->DynamicText->GetText().empty()) {
            around.Numbers.Add({inLayer(sibling, Vec3(0)), LettersOf(*other->DynamicText) / 2.0f, now - other->_shownAt,
                CalloutMotion(other->TextAnimator, other->DynamicText->Object()), other == _number});
        }
    }
    if (const Ref<BattleManager> battle = BattleManager::Instance(); battle && battle->BattleHud()) {
        const Ref<BattleHudController> hud = battle->BattleHud();
        for (const Ref<SceneObject>& cards : {hud->CardTray, hud->NextContainer, hud->InnateContainer}) {
            if (cards && cards->IsActiveInHierarchy())
                around.Fixed.Add(rectInLayer(cards));
        }
    }
    return around;
}

// The word of a burst hangs under its number, and lands from larger than it stays. Under a fighter who stands between
// two others, or whose bar hangs low, it would lie over another fighter's bar, over the number that a blow on it
// sends up at the same time, or over its own number as that leaps from it. The word takes the place nearest to the
// template's where it covers none of these, nor the cards, in the whole of its life: lower under its number, to
// either side, with its number raised to make room below it, or, where a blow on several fighters leaves none, a
// little smaller; where every place covers some, the one that covers least. The burst's rays stay behind the number,
// so that the word reads as its.
void CalloutController::PlaceWord()
{
    const Ref<engine::Text> word = Object()->GetComponentInChildren<engine::Text>();
    const Ref<SceneObject> layer = Object()->Parent();
    if (!word || !layer)
        return;
    const Ref<SceneObject> wordObject = word->Object();
    if (!_wordHome)
        _wordHome = wordObject->LocalPosition();

    const Vec2 reach = ReachOf(*word);
    const float now = engine::Time::Now();
    const float age = now - _shownAt;
    const CalloutMotion motion(TextAnimator, wordObject);
    const List<float> moments = MomentsOf(motion, age);
    const List<engine::KeepClear> keepClear = SurroundingsOf(layer, reach, now).At(moments, age, _lift);
    // What the screen shows of the battle: not the HUD's top row.
    engine::Rect open = RectTransform::Of(layer)->Area();
    open.height = ActorDisplay::HudLine(layer) - open.y;

    const Figures figures = FiguresIn(layer, _struck);
    const Vec2 home = *_wordHome;
    const float highest
        = _number ? ActorDisplay::HudLine(layer) - RoomToRise - (_number->Object()->LocalPosition().y - _lift) : 0;
    const WordSearch search{
        home, Vec2(Object()->LocalPosition()) - Vec2(0, _lift), reach, highest, motion, moments, figures};
    const WordTry best = FindWordPlace(search, keepClear, open);

    wordObject->SetLocalPosition({best.Word, wordObject->LocalPosition().z});
    Object()->SetLocalScale(Vec3(best.Size, best.Size, 1));
    Object()->SetLocalPosition({search.Base + Vec2(0, best.Lift), Object()->LocalPosition().z});
    if (_number && best.Lift != _lift) {
        _number->Object()->SetLocalPosition(_number->Object()->LocalPosition() + Vec3(0, best.Lift - _lift, 0));
        _number->_lift = best.Lift;
    }
    _lift = best.Lift;
}

void CalloutController::Tick()
{
    // The numbers and bursts of a blow that struck several fighters came after this one, in the same frame.
    if (Info && !std::exchange(_wordPlacedAgain, true))
        PlaceWord();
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
