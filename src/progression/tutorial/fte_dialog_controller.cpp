#include "progression/tutorial/fte_dialog_controller.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/free_room.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/ui_layer.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <unordered_map>

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

constexpr char Shown[] = "InIdle";
constexpr char Hidden[] = "OutIdle";

/// Smaller, and the words would be hard to read on a phone.
constexpr float SmallestScale = 0.65f;
constexpr float SmallestTextPixels = 17;
constexpr float ScaleStep = 0.05f;
/// From the screen's edges and from what it stands clear of, in canvas units.
constexpr float Margin = 14;
constexpr float LookAgainAfter = 0.25f;
/// Room that the words keep in their box, in canvas units.
constexpr float WordsSlack = 6;
/// For a line or two of words, the bubble grows no lower than this share of its full height, lest the portrait be lost.
constexpr float SmallestPortraitShare = 0.62f;
constexpr float NamePlateSmallestScale = 0.8f;
/// Where the template's shape finds no room, the words may run wider than its box, in fewer lines, for a low strip.
constexpr float WiderWords[] = {1.3f, 1.6f, 2};
/// Where the bubble finds no room with the portrait at its size, the portrait draws smaller, as far as the last of
/// these shares of it, before the words would. Then the bubble speaks without the portrait, its words as wide as the
/// portrait's room allows, or narrower and taller to fit an empty part of the window, or last wider, in fewer lines, to
/// lie along an edge of the screen: these shares of the bubble's whole width.
constexpr float PortraitShares[] = {0.8f, 0.65f};
constexpr float LoneWordsShares[] = {1, 0.8f, 0.6f, 0.45f, 0.35f, 1.4f, 1.8f};

/// A place for the bubble: its lower left corner on the screen, and its scale.
struct Spot {
    Vec2 Corner;
    float Scale = 1;
    /// It hides nothing in sight.
    bool Clear = true;
};

bool IsMostOf(const engine::Rect& part, const engine::Rect& whole)
{
    return part.width * part.height > whole.width * whole.height / 2;
}

/// The edges at which a box of that length may start along one axis: against either end of the screen, or just past
/// something in sight.
List<float> Starts(float low, float high, float length, float gap, const List<engine::Rect>& places, bool alongX)
{
    List<float> starts{low, high - length};
    for (const engine::Rect& place : places) {
        const float from = alongX ? place.x : place.y;
        const float to = from + (alongX ? place.width : place.height);
        starts.AddRange({to + gap, from - gap - length});
    }
    starts = starts.FindAll([&](float start) { return start >= low && start + length <= high; });
    // A grid of cells shares its edges: each start needs trying once.
    std::ranges::sort(starts);
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

List<engine::Place> PlacesOf(const List<engine::Rect>& boxes)
{
    return boxes.Map([](const engine::Rect& box) { return engine::Place{{&box, 1}}; });
}

/// The largest size at which the bubble hides nothing in sight, and of the places where it does not, the nearest to
/// the top right corner. Where none is clear, the smallest size where it hides the least.
Spot FindSpot(const engine::Rect& screen, Vec2 size, float margin, float smallest, const List<engine::Rect>& inSight)
{
    const float left = screen.x + margin;
    const float right = screen.x + screen.width - margin;
    const float bottom = screen.y + margin;
    const float top = screen.y + screen.height - margin;
    const List<engine::KeepClear> keepClear
        = inSight.Map([](const engine::Rect& place) { return engine::KeepClear{place}; });
    for (float scale = 1;; scale = std::max(smallest, scale - ScaleStep)) {
        const Vec2 extent = size * scale;
        const Vec2 favourite(right - extent.x, top - extent.y);
        List<engine::Rect> boxes;
        for (const float x : Starts(left, right, extent.x, margin, inSight, true)) {
            for (const float y : Starts(bottom, top, extent.y, margin, inSight, false))
                boxes.Add({x, y, extent.x, extent.y});
        }
        List<engine::Rect> nearestFirst = boxes;
        nearestFirst.SortBy([&](const engine::Rect& box) { return glm::distance(box.Min(), favourite); });
        if (const auto room = engine::FindRoom(PlacesOf(nearestFirst), keepClear, screen); room && room->Covered <= 0)
            return Spot{nearestFirst[room->Index].Min(), scale};
        if (scale > smallest)
            continue;
        // Of those that hide the least, the first from the left.
        if (const auto room = engine::FindRoom(PlacesOf(boxes), keepClear, screen))
            return Spot{boxes[room->Index].Min(), scale, false};
        // A screen too small for the bubble at all.
        return Spot{favourite, scale, false};
    }
}

/// Calls `measure` with each of the players' objects posed as its clip will leave it.
void AtRest(std::span<const Ref<engine::ClipPlayer>> players, const std::function<void()>& measure)
{
    if (players.empty())
        measure();
    else
        players.front()->AtItsEnd([&] { AtRest(players.subspan(1), measure); });
}

Routine Play(Ref<engine::Animator> animator, std::string state, std::function<void()> then = {})
{
    // An interrupted fade may have left its trigger set.
    animator->ResetTrigger(CM::TRIGGER_FADE_IN);
    animator->ResetTrigger(CM::TRIGGER_FADE_OUT);
    co_await AnimatorExtension::TriggerWithCallback(animator, state, then);
}

}  // namespace

/// How the bubble is drawn: the share of the portrait's size that it keeps beside the words, none for none; and the
/// width of the words, with the portrait as a share of the template's box for them, without it as a share of the
/// bubble's whole width.
struct FTEDialogController::Shape {
    float Portrait = 1;
    float Words = 1;
};

void FTEDialogController::Describe(base::Type<FTEDialogController>& type)
{
    type.Base<Component>()
        .Field("DialogObject", &FTEDialogController::DialogObject)
        .Field("HitBoxObject", &FTEDialogController::HitBoxObject)
        .Field("DialogueAnimator", &FTEDialogController::DialogueAnimator)
        .Field("PresenterAnimator", &FTEDialogController::PresenterAnimator)
        .Field("Text", &FTEDialogController::Text)
        .Field("SpeakerName", &FTEDialogController::SpeakerName)
        .Field("PresenterImage", &FTEDialogController::PresenterImage)
        .Method("OnTapAction", &FTEDialogController::OnTapAction);
}

void FTEDialogController::Start(RoutineHandle& fade, Routine routine)
{
    fade.Stop();
    fade = StartRoutine(std::move(routine));
}

void FTEDialogController::TriggerActive(bool active, bool skipAnims)
{
    _activeTrigger = active;
    if (active) {
        TriggerDisplay(true);
        TriggerHitBox(true);
    } else if (!skipAnims && DialogObject->IsActiveSelf()) {
        FadeOutBoth([this] { HideAtOnce(); });
    } else {
        HideAtOnce();
    }
}

void FTEDialogController::FadeOutBoth(Action then)
{
    Start(_textFade, Play(DialogueAnimator, CM::TRIGGER_FADE_OUT));
    Start(_presenterFade, Play(PresenterAnimator, CM::TRIGGER_FADE_OUT, std::move(then)));
}

void FTEDialogController::HideAtOnce()
{
    _textFade.Stop();
    _presenterFade.Stop();
    TriggerDisplay(false);
    TriggerHitBox(false);
}

void FTEDialogController::StandClearOf(const Ref<SceneObject>& anchor)
{
    _standsClearOf = anchor;
    _sinceLook = 0;
    Place(ThingsInSight(), FiguresInSight());
}

void FTEDialogController::LookAgain()
{
    // Windows grow in after the step has begun, a popup may open over the screen, a callout may rise.
    if (!_standsClearOf || !DialogObject->IsActiveInHierarchy())
        return;
    _sinceLook += engine::Time::Delta();
    if (_sinceLook < LookAgainAfter)
        return;
    _sinceLook = 0;
    const List<engine::Rect> inSight = ThingsInSight();
    const List<engine::Rect> figures = FiguresInSight();
    // Where nothing has moved since, the search would only find the same place again.
    List<engine::Rect> all = inSight;
    all.AddRange(figures);
    if ((Covers(inSight) || Covers(figures)) && all != _placedAmong)
        Place(inSight, figures);
}

bool FTEDialogController::OnAPopup() const
{
    const Ref<SceneObject>& anchor = *_standsClearOf;
    const Ref<WindowController> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP);
    return popup && (!anchor || anchor->IsChildOf(popup->Object()));
}

List<engine::Rect> FTEDialogController::FiguresInSight() const
{
    // A popup hides the stage behind its dimmer.
    if (OnAPopup())
        return {};
    const engine::Rect screen = engine::ScreenRectOf(Object());
    List<engine::Rect> figures;
    for (const Ref<ActorController>& actor : engine::FindComponents<ActorController>()) {
        // Not one that the camera has come so close to that it fills the screen.
        if (const engine::Rect drawn = actor->ScreenRect(); !drawn.IsEmpty() && !IsMostOf(drawn, screen))
            figures.Add(drawn);
    }
    // A hero on show outside battle, as the heroes screen has one.
    for (const Ref<ActorAnimationControl>& model : engine::FindComponents<ActorAnimationControl>()) {
        if (model->GetComponentInParent<ActorController>())
            continue;
        if (const engine::Rect drawn = engine::ScreenRectOfMeshes(model->Object());
            !drawn.IsEmpty() && !IsMostOf(drawn, screen))
            figures.Add(drawn);
    }
    return figures;
}

List<engine::Rect> FTEDialogController::ThingsInSight() const
{
    // What slides or fades in, as the top bar does back in the village, is kept clear of where it comes to rest too:
    // placed against where it is now, the bubble would stand over it a moment later, and then jump. What fades out,
    // as the map's caption does, shows until then.
    List<engine::Rect> inSight = ThingsInSightNow();
    const List<Ref<engine::ClipPlayer>> moving
        = engine::FindComponents<engine::ClipPlayer>().FindAll([&](const Ref<engine::ClipPlayer>& player) {
              return player->IsPlayingToAnEnd() && engine::Canvas::RootOf(player)
                  && !player->Object()->IsChildOf(Object());
          });
    if (moving.IsEmpty())
        return inSight;
    AtRest(moving, [&] {
        // What stays where it is counts once.
        for (const engine::Rect& place : ThingsInSightNow())
            inSight.AddUnique(place);
    });
    return inSight;
}

List<engine::Rect> FTEDialogController::ThingsInSightNow() const
{
    const Ref<SceneObject>& anchor = *_standsClearOf;
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    List<Ref<SceneObject>> windowRoots;
    // Behind a popup the screen is dimmed: the popup is what the player reads.
    if (OnAPopup()) {
        windowRoots.Add(windows->TopWindow(UILayer::POPUP)->Object());
        // And the top bar above it, whose counts a step may speak of, such as the energy that a battle costs.
        if (const auto* bar = dynamic_cast<const Component*>(ITopBar::Current().Get()))
            windowRoots.Add(bar->Object());
    } else {
        windowRoots.AddRange({windows->LayerRoot(UILayer::SCREEN), windows->LayerRoot(UILayer::OVERLAY)});
        // And the canvases beside the interface's own, such as the pages of the book of cards or of records.
        for (const Ref<engine::Canvas>& canvas : engine::Canvas::Roots()) {
            if (canvas != windows->MainCanvas() && !Object()->IsChildOf(canvas->Object()))
                windowRoots.Add(canvas->Object());
        }
    }
    // The finger or arrow of the step.
    const Ref<SceneObject> pointers = windows->LayerRoot(UILayer::DIALOGUE);

    List<engine::Rect> inSight;
    // A world anchor lies under the interface only as the camera sees it, and those steps keep it clear.
    // Nor is a veil that takes a tap anywhere what the step speaks of.
    const engine::Rect screen = engine::ScreenRectOf(Object());
    if (anchor && engine::Canvas::RootOf(anchor) && !IsMostOf(engine::ScreenRectOf(anchor), screen))
        inSight.Add(engine::ScreenRectOf(anchor));
    // Of words, buttons and pictures, what their masks leave: of a cell scrolled half out of its list, the half that
    // shows.
    List<std::pair<Ref<SceneObject>, engine::Rect>> buttons;
    std::unordered_map<Ref<SceneObject>, size_t> buttonAt;
    for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
        const Ref<SceneObject> object = drawn.Drawn->Object();
        if (object->IsChildOf(Object()))
            continue;
        if (pointers && object->IsChildOf(pointers)) {
            // Not the dimmer, which spans the screen.
            if (const engine::Rect place = engine::ScreenRectOf(object); !IsMostOf(place, screen))
                inSight.Add(place);
            continue;
        }
        if (!windowRoots.Any([&](const Ref<SceneObject>& root) { return root && object->IsChildOf(root); }))
            continue;
        // Its icons, cards, gems and plates, but not its backdrop or a large frame.
        if (drawn.Picture)
            inSight.Add(drawn.Pixels);
        // Its words, and each of its lines as tall as the line, which a large letter may overhang.
        if (const Ref<engine::Text> text = object->GetComponent<engine::Text>(); text && !text->GetText().empty()) {
            engine::Rect words = engine::ScreenInkOf(*text);
            for (const engine::Rect& line : engine::ScreenLinesOf(*text))
                words = words.Union(line);
            if (const engine::Rect shown = words.Intersection(drawn.Open); !shown.IsEmpty())
                inSight.Add(shown);
        }
        if (const Ref<engine::Button> button = object->GetComponentInParent<engine::Button>()) {
            const auto [at, isNew] = buttonAt.try_emplace(button->Object(), buttons.Count());
            if (isNew)
                buttons.Add({button->Object(), {}});
            buttons[at->second].second = buttons[at->second].second.Union(drawn.Open);
        }
    }
    for (const auto& [button, open] : buttons) {
        // Not a veil that takes a tap anywhere.
        const engine::Rect place = engine::ScreenRectOf(button);
        if (const engine::Rect shown = place.Intersection(open); !shown.IsEmpty() && !IsMostOf(place, screen))
            inSight.Add(shown);
    }
    return inSight;
}

void FTEDialogController::Place(const List<engine::Rect>& inSight, const List<engine::Rect>& figures)
{
    List<Shape> shapes{{1, 1}};
    for (const float wider : WiderWords)
        shapes.Add({1, wider});
    for (const float portrait : PortraitShares)
        shapes.Add({portrait, 1});
    for (const float words : LoneWordsShares)
        shapes.Add({0, words});
    const auto placed = [&](const List<engine::Rect>& clearOf) {
        return shapes.Any([&](const Shape& shape) { return PlaceWith(clearOf, shape); });
    };
    List<engine::Rect> all = inSight;
    all.AddRange(figures);
    _placedAmong = all;
    // The figures on the stage it leaves in sight where room is left for it, the words, buttons and pictures always if
    // it can; where nothing is clear it hides the least that it can, with the portrait whole.
    if (!placed(all) && (figures.IsEmpty() || !placed(inSight)))
        PlaceWith(inSight, shapes.front());
}

bool FTEDialogController::PlaceWith(const List<engine::Rect>& inSight, const Shape& shape)
{
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(DialogObject);
    // Placed by its lower left corner, in the pixels of the screen.
    rect->SetAnchors(Vec2(0), Vec2(0));
    rect->SetPivot(Vec2(0));
    DialogObject->SetLocalScale(Vec3(1));
    FitTo(_words, shape);
    const engine::Rect screen = engine::ScreenRectOf(Object());
    const engine::Rect drawn = ScreenRect();
    const float pixelsPerUnit = engine::ScreenRectOf(DialogObject).width / rect->Width();
    // The name plate may hang out of the bubble's own rectangle.
    const Vec2 overhang = engine::ScreenRectOf(DialogObject).Min() - drawn.Min();
    const float smallest
        = std::min(1.0f, std::max(SmallestScale, SmallestTextPixels / (Text->FontSize() * pixelsPerUnit)));
    const Spot spot = FindSpot(screen, drawn.Size(), Margin * pixelsPerUnit, smallest, inSight);
    rect->SetAnchoredPosition((spot.Corner + overhang * spot.Scale - screen.Min()) / pixelsPerUnit);
    DialogObject->SetLocalScale(Vec3(spot.Scale, spot.Scale, 1));
    return spot.Clear;
}

void FTEDialogController::FitTo(const std::string& words, const Shape& shape)
{
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(DialogObject);
    const Ref<engine::RectTransform> portrait = engine::RectTransform::Of(PresenterAnimator->Object());
    if (!_fullSize) {
        _fullSize = rect->Size();
        _fullWords = engine::RectTransform::Of(Text->Object())->Size();
        _fullPortrait = portrait->Width();
        const engine::Anchoring& place = engine::RectTransform::Of(DialogueAnimator->Object())->Anchoring();
        _bubbleMin = place.position - place.sizeDelta * place.pivot;
        _bubbleMax = place.position + place.sizeDelta * (Vec2(1) - place.pivot);
    }
    const bool alone = shape.Portrait == 0;
    // What the portrait takes beside the words.
    const float portraitRoom = -_bubbleMax.x;
    const float wordsWidth = (alone ? _fullWords.x + portraitRoom : _fullWords.x) * shape.Words;
    // Measured in the words' own box as it will be drawn, and put back before anything is drawn.
    const std::string shown = Text->GetText();
    Text->SetText(words);
    const Vec2 needed(Text->PreferredWidth(), Text->ContentLength(engine::Vertical, wordsWidth));
    Text->SetText(shown);

    Vec2 spare(wordsWidth, _fullWords.y);
    spare -= needed + Vec2(WordsSlack);
    spare.x = std::max(0.0f, spare.x);
    // Narrower words than the template's may take more lines than it has room for.
    if (!alone)
        spare.y = std::max(0.0f, spare.y);
    const float height = std::max(_fullSize->y - spare.y, _fullSize->y * SmallestPortraitShare * shape.Portrait);
    const float share = std::min(1.0f, height / _fullSize->y) * shape.Portrait;
    const float portraitSide = _fullPortrait * share;
    const float width = alone ? _fullSize->x - portraitRoom - _fullWords.x + wordsWidth - spare.x
                              : _fullSize->x + wordsWidth - _fullWords.x - spare.x - (_fullPortrait - portraitSide);
    rect->SetSize({width, height});
    portrait->SetSize(Vec2(portraitSide));
    // The portrait's fades own its scale and its group's alpha, so it goes by its parts. Without it the tail points
    // at no one.
    _alone = alone;
    for (const Ref<SceneObject>& part : PresenterAnimator->Object()->Children())
        part->SetActive(!alone);
    if (const Ref<SceneObject> tail = DialogueAnimator->Object()->FindDescendant("Tail"))
        tail->SetActive(!alone);
    // The name stays as large as can be read.
    if (const Ref<SceneObject> plate = PresenterAnimator->Object()->FindDescendant("NamePlate")) {
        const float plateScale = std::max(share, NamePlateSmallestScale);
        plate->SetLocalScale(Vec3(plateScale, plateScale, 1));
    }
    // The words keep their box's right edge beside the portrait, and the tail with it.
    const Ref<engine::RectTransform> bubble = engine::RectTransform::Of(DialogueAnimator->Object());
    bubble->SetOffsets(_bubbleMin, {alone ? 0 : _bubbleMax.x + _fullPortrait - portraitSide, _bubbleMax.y});
}

engine::Rect FTEDialogController::ScreenRect() const
{
    engine::Rect box = engine::ScreenRectOf(DialogObject);
    if (const Ref<SceneObject> plate = DialogObject->FindDescendant("NamePlate"); plate && !_alone) {
        const engine::Rect drawn = engine::ScreenRectOf(plate);
        box = engine::Rect::FromCorners(glm::min(box.Min(), drawn.Min()), glm::max(box.Max(), drawn.Max()));
    }
    return box;
}

bool FTEDialogController::Covers(const List<engine::Rect>& places) const
{
    const engine::Rect bubble = ScreenRect();
    return places.Any([&](const engine::Rect& place) { return bubble.Overlaps(place); });
}

void FTEDialogController::SetDialogue(const Ptr<FTEData>& data)
{
    _words = Localize(data->Dialogue);
    Start(_textFade, ChangeText(_words));
    AudioManager::PlaySound("ui_speech_bubble");

    const std::string name = Localize(data->SpeakerName);
    if (name == SpeakerName->GetText() && !_presenterFade.IsRunning() && !PresenterAnimator->IsInState(Hidden))
        ShowPortrait(data->Speaker);
    else
        Start(_presenterFade, ChangePresenter(name, data->Speaker));
}

Routine FTEDialogController::ChangeText(std::string text)
{
    if (!DialogueAnimator->IsInState(Hidden))
        co_await Play(DialogueAnimator, CM::TRIGGER_FADE_OUT);
    Text->SetText(text);
    co_await Play(DialogueAnimator, CM::TRIGGER_FADE_IN);
}

Routine FTEDialogController::ChangePresenter(std::string name, std::string portrait)
{
    if (!PresenterAnimator->IsInState(Hidden))
        co_await Play(PresenterAnimator, CM::TRIGGER_FADE_OUT);
    SpeakerName->SetText(name);
    ShowPortrait(portrait);
    co_await Play(PresenterAnimator, CM::TRIGGER_FADE_IN);
}

void FTEDialogController::ShowPortrait(const std::string& portrait)
{
    PresenterImage->SetSprite(UIManager::LoadSprite(CM::DIALOG_PORTRAITS_DIR + portrait, true));
}

void FTEDialogController::LetPressesThrough(bool on)
{
    _pressesThrough = on;
    if (const Ref<engine::HitArea> area = HitBoxObject->GetComponent<engine::HitArea>())
        area->SetEnabled(!on);
}

void FTEDialogController::Tick()
{
    LookAgain();
    if (_pressesThrough && HitBoxObject->IsActiveInHierarchy() && Input::WasMouseReleased())
        OnTapAction();
}

void FTEDialogController::OnTapAction()
{
    // A copy, since the action may set the next one.
    if (const Action onTap = _onTap; onTap && !IsAnimating())
        onTap();
}

void FTEDialogController::TriggerActiveAction(Action onComplete)
{
    StartRoutine(AwaitStillness(std::move(onComplete)));
}

Routine FTEDialogController::AwaitStillness(Action onComplete)
{
    co_await While([this] { return IsAnimating(); });
    onComplete();
}

void FTEDialogController::RemoveDialogue()
{
    TriggerHitBox(false);
    const bool isShown = DialogueAnimator->IsInState(Shown) || PresenterAnimator->IsInState(Shown);
    if (isShown && DialogObject->IsActiveInHierarchy())
        FadeOutBoth([this] { Destroy(Object()); });
    else
        Destroy(Object());
}

}  // namespace UI
