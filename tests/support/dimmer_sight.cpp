#include "tests/support/dimmer_sight.h"

#include "client/data/tables/all_tables.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/drawing_test.h"
#include "tests/support/guide_sight.h"
#include "tools/drive/object_names.h"
#include "ui/framework/layout/speech_bubble_layout.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <span>
#include <vector>

namespace {

/// The rest of the screen must come out at most this bright: the dimmer leaves about half.
constexpr double DarkestRest = 0.8;
/// Around a finger, between the parts of an anchor and in the corners of a round one the dimmer shows through; on
/// what stands above it, it leaves most pixels as they were.
constexpr double FewestKept = 0.25;
/// Between the plates of two counters that a popup's step leaves open, the dimmer darkens the ground as elsewhere.
constexpr double MostKeptBetween = 0.25;
/// A pixel darker than this without the dimmer hardly changes under it, for the dimmer is a deep night.
constexpr int FaintestPixel = 60;
constexpr double KeptPixel = 0.95;
/// Round a map's medallion the dimmer's edge is soft: on bright pixels, which the dimmer darkens to well under these
/// shares of themselves, it takes more than this many pixels to go from leaving them as they were to darkening them.
constexpr int BrightPixel = 150;
/// The guide's bubble and portrait stand over the interface: drawn or not, most of their pixels differ.
constexpr double FewestShown = 0.5;
constexpr double KeptShare = 0.92;
constexpr double DarkShare = 0.72;
constexpr int HardestEdge = 2;
constexpr int Ways = 24;

int Brightness(const platform::Pixel& pixel)
{
    return pixel.R + pixel.G + pixel.B;
}

/// Screen rectangles count from the bottom, a picture's rows from the top.
engine::Rect FromTop(const engine::Rect& place, int height)
{
    return {place.x, height - place.y - place.height, place.width, place.height};
}

/// The screen drawn three ways in one frame, so nothing moves between them: as it stands, without the dimmer, and
/// without the guide, for what lies over its bubble would leave that picture as it was.
struct Pictures {
    platform::Bitmap With;
    platform::Bitmap Without;
    std::optional<platform::Bitmap> WithoutGuide;

    int Width() const { return With.Width(); }
    int Height() const { return With.Height(); }

    /// Whether the dimmer left a pixel, as `Bitmap::Data` counts them, as it was; nothing of a pixel too dark to tell.
    std::optional<bool> Kept(size_t index) const
    {
        const int before = Brightness(Without.Data()[index]);
        if (before < FaintestPixel)
            return std::nullopt;
        return Brightness(With.Data()[index]) >= before * KeptPixel;
    }
};

/// The cameras whose pictures a change to what is drawn on and below the object alters: a camera's canvas is seen
/// by that camera alone, an overlay by none, and what stands in the scene by every camera that sees its layer.
List<Ref<engine::Camera>> CamerasShowing(const Ref<SceneObject>& object)
{
    const Ref<engine::Canvas> root = engine::Canvas::RootOf(object);
    if (root && root->Mode != engine::CanvasMode::World) {
        const Ref<engine::Camera> camera = root->ViewCamera();
        return camera ? List<Ref<engine::Camera>>{camera} : List<Ref<engine::Camera>>{};
    }
    return engine::Camera::All().FindAll(
        [&](const Ref<engine::Camera>& camera) { return camera->CullingMask >> object->Layer() & 1; });
}

/// The screen is drawn once for each picture, but what lies under the dimmer and the guide only once.
Pictures TakePictures(const List<Ref<engine::CanvasGroup>>& dimmers)
{
    DrawingTest::ExcuseDriverLeaks();
    List<Ref<engine::Camera>> changing;
    List<float> alphas;
    for (const Ref<engine::CanvasGroup>& dimmer : dimmers) {
        alphas.Add(dimmer->Alpha);
        changing.AddRange(CamerasShowing(dimmer->Object()));
    }
    List<std::function<void()>> changes{[&] {
        for (const Ref<engine::CanvasGroup>& dimmer : dimmers)
            dimmer->Alpha = 0;
    }};
    const Ref<SceneObject> bubble = SceneObject::Find("DialogObject");
    const Ref<engine::CanvasGroup> guide = bubble ? bubble->GetComponent<engine::CanvasGroup>() : nullptr;
    const float guideAlpha = guide ? guide->Alpha : 0;
    if (guide) {
        changing.AddRange(CamerasShowing(bubble));
        changes.Add([&] {
            for (int index = 0; index < dimmers.Count(); ++index)
                dimmers[index]->Alpha = alphas[index];
            guide->Alpha = 0;
        });
    }
    List<platform::Bitmap> shots = engine::Display::Screenshots(changing, changes);
    if (guide)
        guide->Alpha = guideAlpha;
    else {
        for (int index = 0; index < dimmers.Count(); ++index)
            dimmers[index]->Alpha = alphas[index];
    }
    Pictures pictures{std::move(shots[0]), std::move(shots[1]), {}};
    if (guide)
        pictures.WithoutGuide = std::move(shots[2]);
    return pictures;
}

/// Where an object covers, counted from the top.
std::optional<engine::Rect> DrawnOf(
    const Ref<SceneObject>& object, const List<engine::DrawnGraphic>& graphics, const Pictures& pictures)
{
    engine::Rect drawn;
    for (const engine::DrawnGraphic& graphic : graphics) {
        const Ref<SceneObject> part = graphic.Drawn->Object();
        // What covers: added light, such as a glow behind a sign, lets the darkened scene show through.
        if ((part != object && !part->IsChildOf(object)) || graphic.Drawn->Additive
            || dynamic_cast<const engine::HitArea*>(graphic.Drawn.Get()))
            continue;
        // Nor does a veil that a button spreads over the window to take a tap anywhere, nor a part that a popup's
        // opening still holds at no size.
        const engine::Rect shown = graphic.Pixels.Intersection(graphic.Open);
        const Vec3 scale = part->WorldScale();
        if (shown.IsEmpty() || shown.width * shown.height > pictures.Width() * pictures.Height() / 2 || scale.x == 0
            || scale.y == 0)
            continue;
        drawn = drawn.IsEmpty() ? shown : drawn.Union(shown);
    }
    if (drawn.IsEmpty())
        return std::nullopt;
    return FromTop(drawn, pictures.Height());
}

/// Of a place counted from the top, the share of pixels that the guide's drawing changes.
std::optional<double> GuideShownShare(const engine::Rect& place, const Pictures& pictures)
{
    int counted = 0;
    int shown = 0;
    for (int y = std::max(0, int(place.y)); y < std::min(pictures.Height(), int(place.y + place.height)); y += 2) {
        for (int x = std::max(0, int(place.x)); x < std::min(pictures.Width(), int(place.x + place.width)); x += 2) {
            ++counted;
            shown += std::abs(Brightness(pictures.With.At(x, y)) - Brightness(pictures.WithoutGuide->At(x, y)))
                > FaintestPixel / 4;
        }
    }
    if (counted == 0)
        return std::nullopt;
    return double(shown) / counted;
}

/// Where each of the graphics of a popup lies, its frame too, counted from the top: no part of the rest that the dimmer
/// darkens.
List<engine::Rect> PopupParts(
    const Ref<SceneObject>& popup, const List<engine::DrawnGraphic>& graphics, const Pictures& pictures)
{
    List<engine::Rect> parts;
    for (const engine::DrawnGraphic& graphic : graphics) {
        const engine::Rect shown = graphic.Pixels.Intersection(graphic.Open);
        // Not a veil that takes a tap anywhere, which spans the screen.
        if (graphic.Drawn->Object()->IsChildOf(popup) && !shown.IsEmpty()
            && !dynamic_cast<const engine::HitArea*>(graphic.Drawn.Get())
            && shown.width * shown.height < pictures.Width() * pictures.Height() * 0.9)
            parts.Add(FromTop(shown, pictures.Height()));
    }
    return parts;
}

/// What a popup draws, all of it.
engine::Rect PopupDrawn(const List<engine::Rect>& parts)
{
    engine::Rect drawn;
    for (const engine::Rect& part : parts)
        drawn = drawn.IsEmpty() ? part : drawn.Union(part);
    return drawn;
}

/// Which pixels of a part of the pictures, every `step`th each way from its top left corner, lie in any of `places`:
/// the test of `Rect::Contains` on each pixel's middle, made only on the pixels near each place.
class Covered {
public:
    Covered(glm::ivec2 topLeft, glm::ivec2 bottomRight, int step, std::span<const engine::Rect> places)
        : _topLeft(topLeft)
        , _step(step)
        , _columns(Count(bottomRight.x - topLeft.x))
        , _flags(static_cast<size_t>(_columns) * Count(bottomRight.y - topLeft.y))
    {
        const int rows = Count(bottomRight.y - topLeft.y);
        for (const engine::Rect& place : places) {
            // A pixel more each way than its middle could need.
            const auto first = [&](float at, int start) { return std::max(0, (Pixel(at) - 1 - start) / _step); };
            const auto last = [&](float at, int start, int most) {
                return std::clamp((Pixel(at) + 2 - start) / _step + 1, 0, most);
            };
            const int lastRow = last(place.y + place.height, topLeft.y, rows);
            const int lastColumn = last(place.x + place.width, topLeft.x, _columns);
            for (int row = first(place.y, topLeft.y); row < lastRow; ++row) {
                for (int column = first(place.x, topLeft.x); column < lastColumn; ++column) {
                    const Vec2 middle(float(topLeft.x + column * _step) + 0.5f, float(topLeft.y + row * _step) + 0.5f);
                    if (place.Contains(middle))
                        _flags[static_cast<size_t>(row) * _columns + column] = 1;
                }
            }
        }
    }

    /// Of a pixel of the grid.
    bool At(int x, int y) const
    {
        return _flags[static_cast<size_t>((y - _topLeft.y) / _step) * _columns + (x - _topLeft.x) / _step] != 0;
    }

private:
    int Count(int pixels) const { return std::max(0, (pixels + _step - 1) / _step); }
    /// Far outside the pictures is as good as anywhere there.
    static int Pixel(float at) { return int(std::clamp(at, -1e6f, 1e6f)); }

    glm::ivec2 _topLeft;
    int _step;
    int _columns;
    std::vector<char> _flags;
};

/// Of a place counted from the top, the share of the pixels bright enough to tell that the dimmer left as they were.
/// Pixels under `above`, which stands over the dimmer, are not counted.
std::optional<double> KeptShareOf(
    const engine::Rect& place, const Pictures& pictures, const List<engine::Rect>& above = {})
{
    const glm::ivec2 topLeft(std::max(0, int(place.x)), std::max(0, int(place.y)));
    const glm::ivec2 bottomRight(std::min(pictures.Width(), int(place.x + place.width)),
        std::min(pictures.Height(), int(place.y + place.height)));
    const Covered covered(topLeft, bottomRight, 1, above);
    int counted = 0;
    int same = 0;
    for (int y = topLeft.y; y < bottomRight.y; ++y) {
        for (int x = topLeft.x; x < bottomRight.x; ++x) {
            if (covered.At(x, y))
                continue;
            if (const std::optional<bool> isKept = pictures.Kept(static_cast<size_t>(y) * pictures.Width() + x)) {
                ++counted;
                same += *isKept;
            }
        }
    }
    if (counted == 0)
        return std::nullopt;
    return double(same) / counted;
}

/// Round a medallion of a map, which lies under the interface, the dimmer leaves a hole: along each way out of its
/// middle, how many pixels the dimmer takes to go from leaving the picture as it was to darkening it; the middle one.
std::optional<int> HoleEdgeRound(
    const Ref<SceneObject>& anchor, const List<engine::DrawnGraphic>& graphics, const Pictures& pictures)
{
    engine::Rect drawn;
    for (const engine::DrawnGraphic& graphic : graphics) {
        if (graphic.Drawn->Object()->IsChildOf(anchor))
            drawn = drawn.IsEmpty() ? graphic.Pixels : drawn.Union(graphic.Pixels);
    }
    drawn = FromTop(drawn, pictures.Height());
    const auto ratio = [&](int x, int y) -> std::optional<double> {
        if (x < 0 || y < 0 || x >= pictures.Width() || y >= pictures.Height())
            return std::nullopt;
        const int before = Brightness(pictures.Without.At(x, y));
        if (before < BrightPixel)
            return std::nullopt;
        return double(Brightness(pictures.With.At(x, y))) / before;
    };
    List<int> spans;
    const Vec2 middle = drawn.Center();
    const float reach = glm::length(drawn.Size()) * 0.5f * 1.8f;
    for (int way = 0; way < Ways; ++way) {
        const float angle = glm::two_pi<float>() * float(way) / Ways;
        const Vec2 step(std::cos(angle), std::sin(angle));
        std::optional<int> lastKept;
        for (int distance = 0; distance < reach; ++distance) {
            const Vec2 point = middle + step * float(distance);
            const std::optional<double> share = ratio(int(point.x), int(point.y));
            if (!share)
                continue;
            if (*share >= KeptShare)
                lastKept = distance;
            else if (*share <= DarkShare && lastKept) {
                spans.Add(distance - *lastKept);
                break;
            }
        }
    }
    if (spans.IsEmpty())
        return std::nullopt;
    std::ranges::sort(spans);
    return spans[spans.Count() / 2];
}

/// How bright the rest of the screen comes out under the dimmer, of each pixel's own light beyond the dimmer's colour
/// that it mixes in: what lies behind a popup's own shade comes out near that colour with the dimmer or without it,
/// and says little.
double RestShare(const Ref<SceneObject>& dimmerObject, const engine::Rect& popupDrawn,
    const List<std::pair<std::string, engine::Rect>>& above, const Pictures& pictures)
{
    double shade = 0;
    if (const auto image = dimmerObject ? dimmerObject->GetComponent<engine::Image>() : nullptr)
        shade = (image->GetColor().r + image->GetColor().g + image->GetColor().b) * 255;
    List<engine::Rect> over{popupDrawn};
    for (const auto& part : above)
        over.Add(part.second);
    const Covered covered({0, 0}, pictures.With.Size(), 2, over);
    const platform::Pixel* with = pictures.With.Data();
    const platform::Pixel* without = pictures.Without.Data();
    double brightWith = 0;
    double brightWithout = 0;
    for (int y = 0; y < pictures.Height(); y += 2) {
        for (int x = 0; x < pictures.Width(); x += 2) {
            const size_t index = static_cast<size_t>(y) * pictures.Width() + x;
            const int before = Brightness(without[index]);
            if (!pictures.Kept(index) || before < shade + FaintestPixel / 3 || covered.At(x, y))
                continue;
            brightWith += Brightness(with[index]) - shade;
            brightWithout += before - shade;
        }
    }
    return brightWithout > 0 ? brightWith / brightWithout : 1;
}

}  // namespace

DimmerSight DimmerSight::Now()
{
    DimmerSight sight;
    const Ptr<FTEData> step = GuideSight::StepShown();
    if (!step || !step->ShowMask)
        return sight;
    sight.Step = FtueManager::Instance()->CurrentFunnelId();
    sight.Asked = true;

    List<Ref<engine::CanvasGroup>> dimmers;
    for (const Ref<SceneObject>& object : drive::ObjectsNamed("FTEDimmer(Clone)")) {
        if (const auto group = object->GetComponent<engine::CanvasGroup>())
            dimmers.Add(group);
    }
    sight.Dimmers = dimmers.Count();
    const Pictures pictures = TakePictures(dimmers);

    // What stands above the dimmer, as far as it draws: the anchor, the bubble and portrait, and the pointer.
    const GuideSight guide = GuideSight::Now();
    List<std::pair<std::string, engine::Rect>> above;
    const List<engine::DrawnGraphic> graphics = engine::DrawnGraphics();
    for (const GuideSight::Thing& anchor : guide.Anchor) {
        if (const auto drawn = DrawnOf(anchor.Object, graphics, pictures))
            above.Add({fmt::format("the anchor {}", anchor.What), *drawn});
    }
    for (const GuideSight::Thing& part : guide.Guide) {
        const engine::Rect place = FromTop(part.Place, pictures.Height());
        above.Add({fmt::format("the guide's {}", part.What), place});
        if (pictures.WithoutGuide) {
            if (const auto shown = GuideShownShare(place, pictures))
                sight.GuideShown.Add({fmt::format("the guide's {}", part.What), *shown});
        }
    }
    for (const GuideSight::Thing& pointer : guide.Pointers) {
        if (const auto drawn = DrawnOf(pointer.Object, graphics, pictures))
            above.Add({fmt::format("the pointer {}", pointer.What), *drawn});
    }
    // On a popup the words speak of what it shows: its title, its rewards, the chest that its button opens.
    const Ref<SceneObject> anchor = guide.Anchor.IsEmpty() ? nullptr : guide.Anchor.front().Object;
    engine::Rect popupDrawn;
    if (anchor && UI::SpeechBubbleLayout::OnAPopup(anchor)) {
        const Ref<SceneObject> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP)->Object();
        const List<engine::Rect> popupParts = PopupParts(popup, graphics, pictures);
        popupDrawn = PopupDrawn(popupParts);
        // The counts of the top bars behind, which the player reads before spending, lie under the popup's shade
        // alone.
        for (ITopBar* const top : ITopBar::All()) {
            const auto* bar = dynamic_cast<const UI::GlobalTopBarController*>(top);
            if (!bar || !bar->IsActiveAndEnabled())
                continue;
            const std::pair<const char*, Ref<engine::Text>> counts[]
                = {{"energy", bar->EnergyLabel}, {"arena energy", bar->PVPEnergyLabel}, {"emeralds", bar->PremiumLabel},
                    {"essence", bar->SoftCurrencyLabel}, {"prisms", bar->PrismCurrencyLabel}};
            for (const auto& [what, count] : counts) {
                if (!count || !count->Object()->IsActiveInHierarchy())
                    continue;
                if (const auto drawn = DrawnOf(count->Object(), graphics, pictures))
                    above.Add({fmt::format("the {} count of the top bar {}", what, bar->Object()->Name()), *drawn});
            }
        }
        // Each plate stands in a hole of its own: the ground between two, the middle of it, stays dark.
        List<std::pair<std::string, engine::Rect>> plates;
        for (ITopBar* const top : ITopBar::All()) {
            const auto* bar = dynamic_cast<const Component*>(top);
            if (!bar || !bar->IsActiveAndEnabled())
                continue;
            for (const Ref<SceneObject>& plate : top->CounterPlates()) {
                if (const auto drawn = DrawnOf(plate, graphics, pictures))
                    plates.Add({plate->Name(), *drawn});
            }
        }
        for (const auto& [left, leftPlace] : plates) {
            for (const auto& [right, rightPlace] : plates) {
                const float top = std::max(leftPlace.y, rightPlace.y);
                const float bottom = std::min(leftPlace.Max().y, rightPlace.Max().y);
                const float gap = rightPlace.x - leftPlace.Max().x;
                const bool another = plates.Any([&](const auto& plate) {
                    return plate.second.x >= leftPlace.Max().x && plate.second.Max().x <= rightPlace.x
                        && plate.second.y < bottom && plate.second.Max().y > top;
                });
                if (gap < 3 || bottom <= top || another)
                    continue;
                const engine::Rect middle{leftPlace.Max().x + gap / 3, top, gap / 3, bottom - top};
                if (const auto share = KeptShareOf(middle, pictures, popupParts))
                    sight.Between.Add({fmt::format("the {} and {} counters", left, right), *share});
            }
        }
        for (const List<GuideSight::Thing>* things : {&guide.Words, &guide.Pictures}) {
            for (const GuideSight::Thing& thing : *things) {
                if (thing.Object && thing.Object->IsChildOf(popup))
                    above.Add(
                        {fmt::format("what the popup shows, {}", thing.What), FromTop(thing.Place, pictures.Height())});
            }
        }
    }

    for (const auto& [what, place] : above) {
        if (const auto share = KeptShareOf(place, pictures))
            sight.Parts.Add({what, *share});
    }
    const Ref<SceneObject> dimmerObject = dimmers.IsEmpty() ? nullptr : dimmers.front()->Object();
    if (anchor && dimmerObject && engine::Canvas::RootOf(anchor) != engine::Canvas::RootOf(dimmerObject)) {
        if (const auto edge = HoleEdgeRound(anchor, graphics, pictures))
            sight.HoleEdge = *edge;
    }
    sight.Rest = RestShare(dimmerObject, popupDrawn, above, pictures);
    return sight;
}

List<std::string> DimmerSight::Faults() const
{
    List<std::string> faults;
    if (!Asked)
        return faults;
    if (Dimmers != 1)
        faults.Add(fmt::format("{}: {} dimmers show where the step asks for one", Step, Dimmers));
    if (Rest > DarkestRest)
        faults.Add(
            fmt::format("{}: the dimmer leaves the screen around the step {:.0f}% of its light", Step, Rest * 100));
    if (HoleEdge && *HoleEdge <= HardestEdge)
        faults.Add(fmt::format(
            "{}: the dimmer's hole round the anchor has a hard edge, {} px from open to dark", Step, *HoleEdge));
    for (const Part& part : GuideShown) {
        if (part.Kept < FewestShown)
            faults.Add(
                fmt::format("{}: something lies over {}, {:.0f}% of it in sight", Step, part.What, part.Kept * 100));
    }
    for (const Part& part : Between) {
        if (part.Kept > MostKeptBetween)
            faults.Add(fmt::format("{}: the dimmer leaves the ground between {} lit, {:.0f}% of it kept", Step,
                part.What, part.Kept * 100));
    }
    for (const Part& part : Parts) {
        if (part.Kept < FewestKept)
            faults.Add(fmt::format(
                "{}: the dimmer darkens {} with the rest, {:.0f}% of it kept", Step, part.What, part.Kept * 100));
    }
    return faults;
}
