#include "ui/framework/layout/speech_bubble_layout.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/framework/layout/bubble_spot.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/ui_layer.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <unordered_map>

namespace UI {

namespace {

/// Smaller, and the words would be hard to read on a phone.
constexpr float SmallestScale = 0.65f;
constexpr float SmallestTextPixels = 17;
/// From the screen's edges and from what it stands clear of, in canvas units.
constexpr float Margin = 14;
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

/// Calls `measure` with each of the players' objects posed as its clip will leave it.
void AtRest(std::span<const Ref<engine::ClipPlayer>> players, const std::function<void()>& measure)
{
    if (players.empty())
        measure();
    else
        players.front()->AtItsEnd([&] { AtRest(players.subspan(1), measure); });
}

}  // namespace

/// How the bubble is drawn: the share of the portrait's size that it keeps beside the words, none for none; and the
/// width of the words, with the portrait as a share of the template's box for them, without it as a share of the
/// bubble's whole width.
struct SpeechBubbleLayout::Shape {
    float Portrait = 1;
    float Words = 1;
};

SpeechBubbleLayout::SpeechBubbleLayout(
    Ref<SceneObject> bubble, Ref<SceneObject> parchment, Ref<SceneObject> portrait, Ref<engine::Text> words)
    : _bubble(std::move(bubble))
    , _parchment(std::move(parchment))
    , _portrait(std::move(portrait))
    , _words(std::move(words))
{
}

bool SpeechBubbleLayout::OnAPopup(const Ref<SceneObject>& anchor)
{
    const Ref<WindowController> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP);
    return popup && (!anchor || anchor->IsChildOf(popup->Object()));
}

List<engine::Rect> SpeechBubbleLayout::ThingsInSight(const Ref<SceneObject>& own, const Ref<SceneObject>& anchor)
{
    // What slides or fades in, as the top bar does back in the village, is kept clear of where it comes to rest too:
    // placed against where it is now, the bubble would stand over it a moment later, and then jump. What fades out,
    // as the map's caption does, shows until then.
    List<engine::Rect> inSight = ThingsInSightNow(own, anchor);
    const List<Ref<engine::ClipPlayer>> moving
        = engine::FindComponents<engine::ClipPlayer>().FindAll([&](const Ref<engine::ClipPlayer>& player) {
              return player->IsPlayingToAnEnd() && engine::Canvas::RootOf(player) && !player->Object()->IsChildOf(own);
          });
    if (moving.IsEmpty())
        return inSight;
    AtRest(moving, [&] {
        // What stays where it is counts once.
        for (const engine::Rect& place : ThingsInSightNow(own, anchor))
            inSight.AddUnique(place);
    });
    return inSight;
}

List<engine::Rect> SpeechBubbleLayout::ThingsInSightNow(const Ref<SceneObject>& own, const Ref<SceneObject>& anchor)
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    List<Ref<SceneObject>> windowRoots;
    // Behind a popup the screen is dimmed: the popup is what the player reads.
    if (OnAPopup(anchor)) {
        windowRoots.Add(windows->TopWindow(UILayer::POPUP)->Object());
        // And the top bars, whose counts a step may speak of, such as the energy that a battle costs, and which the
        // player reads before spending: the village's, or the one in the header of the screen behind.
        for (ITopBar* const top : ITopBar::All()) {
            if (const auto* bar = dynamic_cast<const Component*>(top); bar && bar->IsActiveAndEnabled())
                windowRoots.AddUnique(bar->Object());
        }
    } else {
        windowRoots.AddRange({windows->LayerRoot(UILayer::SCREEN), windows->LayerRoot(UILayer::OVERLAY)});
        // And the canvases beside the interface's own, such as the pages of the book of cards or of records.
        for (const Ref<engine::Canvas>& canvas : engine::Canvas::Roots()) {
            if (canvas != windows->MainCanvas() && !own->IsChildOf(canvas->Object()))
                windowRoots.Add(canvas->Object());
        }
    }
    // The finger or arrow of the step.
    const Ref<SceneObject> pointers = windows->LayerRoot(UILayer::DIALOGUE);

    List<engine::Rect> inSight;
    // A world anchor lies under the interface only as the camera sees it, and those steps keep it clear.
    // Nor is a veil that takes a tap anywhere what the step speaks of.
    const engine::Rect screen = engine::ScreenRectOf(own);
    if (anchor && engine::Canvas::RootOf(anchor) && !FillsMostOf(engine::ScreenRectOf(anchor), screen))
        inSight.Add(engine::ScreenRectOf(anchor));
    // Of words, buttons and pictures, what their masks leave: of a cell scrolled half out of its list, the half that
    // shows.
    List<std::pair<Ref<SceneObject>, engine::Rect>> buttons;
    std::unordered_map<Ref<SceneObject>, size_t> buttonAt;
    for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
        const Ref<SceneObject> object = drawn.Drawn->Object();
        if (object->IsChildOf(own))
            continue;
        if (pointers && object->IsChildOf(pointers)) {
            // Not the dimmer, which spans the screen.
            if (const engine::Rect place = engine::ScreenRectOf(object); !FillsMostOf(place, screen))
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
        if (const engine::Rect shown = place.Intersection(open); !shown.IsEmpty() && !FillsMostOf(place, screen))
            inSight.Add(shown);
    }
    return inSight;
}

void SpeechBubbleLayout::Place(
    const std::string& words, const List<engine::Rect>& inSight, const List<engine::Rect>& figures)
{
    List<Shape> shapes{{1, 1}};
    for (const float wider : WiderWords)
        shapes.Add({1, wider});
    for (const float portrait : PortraitShares)
        shapes.Add({portrait, 1});
    for (const float words : LoneWordsShares)
        shapes.Add({0, words});
    // Each shape is tried for a clear place alone: the place that the last one tried sets is the one that stays.
    const auto placed = [&](const List<engine::Rect>& clearOf) {
        return shapes.Any([&](const Shape& shape) { return PlaceWith(words, clearOf, shape, true); });
    };
    List<engine::Rect> all = inSight;
    all.AddRange(figures);
    // The figures on the stage it leaves in sight where room is left for it, the words, buttons and pictures always if
    // it can; where nothing is clear it hides the least that it can, with the portrait whole.
    if (!placed(all) && (figures.IsEmpty() || !placed(inSight)))
        PlaceWith(words, inSight, shapes.front(), false);
}

bool SpeechBubbleLayout::PlaceWith(
    const std::string& words, const List<engine::Rect>& inSight, const Shape& shape, bool clearOnly)
{
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(_bubble);
    // Placed by its lower left corner, in the pixels of the screen.
    rect->SetAnchors(Vec2(0), Vec2(0));
    rect->SetPivot(Vec2(0));
    _bubble->SetLocalScale(Vec3(1));
    FitTo(words, shape);
    const engine::Rect screen = engine::ScreenRectOf(_bubble->Parent());
    const engine::Rect drawn = ScreenRect();
    const float pixelsPerUnit = engine::ScreenRectOf(_bubble).width / rect->Width();
    // The name plate may hang out of the bubble's own rectangle.
    const Vec2 overhang = engine::ScreenRectOf(_bubble).Min() - drawn.Min();
    const float smallest
        = std::min(1.0f, std::max(SmallestScale, SmallestTextPixels / (_words->FontSize() * pixelsPerUnit)));
    const BubbleSpot spot = FindBubbleSpot(screen, drawn.Size(), Margin * pixelsPerUnit, smallest, inSight, clearOnly);
    rect->SetAnchoredPosition((spot.Corner + overhang * spot.Scale - screen.Min()) / pixelsPerUnit);
    _bubble->SetLocalScale(Vec3(spot.Scale, spot.Scale, 1));
    return spot.Clear;
}

void SpeechBubbleLayout::FitTo(const std::string& words, const Shape& shape)
{
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(_bubble);
    const Ref<engine::RectTransform> portrait = engine::RectTransform::Of(_portrait);
    if (!_fullSize) {
        _fullSize = rect->Size();
        _fullWords = engine::RectTransform::Of(_words->Object())->Size();
        _fullPortrait = portrait->Width();
        const engine::Anchoring& place = engine::RectTransform::Of(_parchment)->Anchoring();
        _bubbleMin = place.position - place.sizeDelta * place.pivot;
        _bubbleMax = place.position + place.sizeDelta * (Vec2(1) - place.pivot);
    }
    const bool alone = shape.Portrait == 0;
    // What the portrait takes beside the words.
    const float portraitRoom = -_bubbleMax.x;
    const float wordsWidth = (alone ? _fullWords.x + portraitRoom : _fullWords.x) * shape.Words;
    // Measured in the words' own box as it will be drawn, and put back before anything is drawn.
    const std::string shown = _words->GetText();
    _words->SetText(words);
    const Vec2 needed(_words->PreferredWidth(), _words->ContentLength(engine::Vertical, wordsWidth));
    _words->SetText(shown);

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
    for (const Ref<SceneObject>& part : _portrait->Children())
        part->SetActive(!alone);
    if (const Ref<SceneObject> tail = _parchment->FindDescendant("Tail"))
        tail->SetActive(!alone);
    // The name stays as large as can be read.
    if (const Ref<SceneObject> plate = _portrait->FindDescendant("NamePlate")) {
        const float plateScale = std::max(share, NamePlateSmallestScale);
        plate->SetLocalScale(Vec3(plateScale, plateScale, 1));
    }
    // The words keep their box's right edge beside the portrait, and the tail with it.
    const Ref<engine::RectTransform> bubble = engine::RectTransform::Of(_parchment);
    bubble->SetOffsets(_bubbleMin, {alone ? 0 : _bubbleMax.x + _fullPortrait - portraitSide, _bubbleMax.y});
}

engine::Rect SpeechBubbleLayout::ScreenRect() const
{
    engine::Rect box = engine::ScreenRectOf(_bubble);
    if (const Ref<SceneObject> plate = _bubble->FindDescendant("NamePlate"); plate && !_alone) {
        const engine::Rect drawn = engine::ScreenRectOf(plate);
        box = engine::Rect::FromCorners(glm::min(box.Min(), drawn.Min()), glm::max(box.Max(), drawn.Max()));
    }
    return box;
}

List<engine::Rect> SpeechBubbleLayout::Covered(const List<engine::Rect>& places) const
{
    const engine::Rect bubble = ScreenRect();
    return places.FindAll([&](const engine::Rect& place) { return bubble.Overlaps(place); });
}

bool SpeechBubbleLayout::FillsMostOf(const engine::Rect& part, const engine::Rect& screen)
{
    return part.Area() > screen.Area() / 2;
}

}  // namespace UI
