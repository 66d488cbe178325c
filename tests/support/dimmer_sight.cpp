#include "tests/support/dimmer_sight.h"

#include "client/data/tables/all_tables.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/drawing_test.h"
#include "tests/support/guide_sight.h"
#include "tools/drive/object_names.h"
#include "ui/framework/layout/speech_bubble_layout.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

namespace {

/// The rest of the screen must come out at most this bright: the dimmer leaves about half.
constexpr double DarkestRest = 0.8;
/// Around a finger, between the parts of an anchor and in the corners of a round one the dimmer shows through; on
/// what stands above it, it leaves most pixels as they were.
constexpr double FewestKept = 0.25;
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

Ptr<FTEData> StepShown()
{
    const std::string funnel = FtueManager::Instance()->CurrentFunnelId();
    const size_t cut = funnel.rfind('_');
    if (cut == std::string::npos)
        return {};
    const auto steps = Tables()->FTE->GetFTESequence(funnel.substr(0, cut));
    const size_t index = std::stoul(funnel.substr(cut + 1)) - 1;
    return index < steps.size() ? steps[index] : nullptr;
}

int Brightness(const platform::Pixel& pixel)
{
    return pixel.R + pixel.G + pixel.B;
}

/// Screen rectangles count from the bottom, a picture's rows from the top.
engine::Rect FromTop(const engine::Rect& place, int height)
{
    return {place.x, height - place.y - place.height, place.width, place.height};
}

}  // namespace

DimmerSight DimmerSight::Now()
{
    DimmerSight sight;
    const Ptr<FTEData> step = StepShown();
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

    // Both pictures of one frame, so nothing moves between them.
    DrawingTest::ExcuseDriverLeaks();
    const platform::Bitmap with = engine::Display::Screenshot();
    List<float> alphas;
    for (const Ref<engine::CanvasGroup>& dimmer : dimmers)
        alphas.Add(std::exchange(dimmer->Alpha, 0.0f));
    const platform::Bitmap without = engine::Display::Screenshot();
    for (int index = 0; index < dimmers.Count(); ++index)
        dimmers[index]->Alpha = alphas[index];
    // And without the guide: what lies over its bubble would leave that picture as it was.
    std::optional<platform::Bitmap> withoutGuide;
    if (const Ref<SceneObject> bubble = SceneObject::Find("DialogObject")) {
        if (const auto group = bubble->GetComponent<engine::CanvasGroup>()) {
            const float alpha = std::exchange(group->Alpha, 0.0f);
            withoutGuide = engine::Display::Screenshot();
            group->Alpha = alpha;
        }
    }

    const int width = with.Width();
    const int height = with.Height();
    const auto kept = [&](int x, int y) -> std::optional<bool> {
        const int before = Brightness(without.At(x, y));
        if (before < FaintestPixel)
            return std::nullopt;
        return Brightness(with.At(x, y)) >= before * KeptPixel;
    };

    // What stands above the dimmer, as far as it draws: the anchor, the bubble and portrait, and the pointer.
    const GuideSight guide = GuideSight::Now();
    List<std::pair<std::string, engine::Rect>> above;
    const List<engine::DrawnGraphic> graphics = engine::DrawnGraphics();
    const auto addDrawn = [&](const std::string& what, const Ref<SceneObject>& object) {
        // What covers: added light, such as a glow behind a sign, lets the darkened scene show through.
        engine::Rect drawn;
        for (const engine::DrawnGraphic& graphic : graphics) {
            const Ref<SceneObject> part = graphic.Drawn->Object();
            if ((part != object && !part->IsChildOf(object)) || graphic.Drawn->Additive
                || dynamic_cast<const engine::HitArea*>(graphic.Drawn.Get()))
                continue;
            // Nor does a veil that a button spreads over the window to take a tap anywhere, nor a part that a
            // popup's opening still holds at no size.
            const engine::Rect shown = graphic.Pixels.Intersection(graphic.Open);
            const Vec3 scale = part->WorldScale();
            if (shown.IsEmpty() || shown.width * shown.height > width * height / 2 || scale.x == 0 || scale.y == 0)
                continue;
            drawn = drawn.IsEmpty() ? shown : drawn.Union(shown);
        }
        if (!drawn.IsEmpty())
            above.Add({what, FromTop(drawn, height)});
    };
    for (const GuideSight::Thing& anchor : guide.Anchor)
        addDrawn(fmt::format("the anchor {}", anchor.What), anchor.Object);
    for (const GuideSight::Thing& part : guide.Guide) {
        const engine::Rect place = FromTop(part.Place, height);
        above.Add({fmt::format("the guide's {}", part.What), place});
        if (!withoutGuide)
            continue;
        int counted = 0;
        int shown = 0;
        for (int y = std::max(0, int(place.y)); y < std::min(height, int(place.y + place.height)); y += 2) {
            for (int x = std::max(0, int(place.x)); x < std::min(width, int(place.x + place.width)); x += 2) {
                ++counted;
                shown += std::abs(Brightness(with.At(x, y)) - Brightness(withoutGuide->At(x, y))) > FaintestPixel / 4;
            }
        }
        if (counted > 0)
            sight.GuideShown.Add({fmt::format("the guide's {}", part.What), double(shown) / counted});
    }
    for (const GuideSight::Thing& pointer : guide.Pointers)
        addDrawn(fmt::format("the pointer {}", pointer.What), pointer.Object);
    // On a popup the words speak of what it shows: its title, its rewards, the chest that its button opens.
    const Ref<SceneObject> anchor = guide.Anchor.IsEmpty() ? nullptr : guide.Anchor.front().Object;
    // What the popup draws, its frame too, is no part of the rest that the dimmer darkens.
    engine::Rect popupDrawn;
    if (anchor && UI::SpeechBubbleLayout::OnAPopup(anchor)) {
        const Ref<SceneObject> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP)->Object();
        for (const engine::DrawnGraphic& graphic : graphics) {
            const engine::Rect shown = graphic.Pixels.Intersection(graphic.Open);
            // Not a veil that takes a tap anywhere, which spans the screen.
            if (graphic.Drawn->Object()->IsChildOf(popup) && !shown.IsEmpty()
                && !dynamic_cast<const engine::HitArea*>(graphic.Drawn.Get())
                && shown.width * shown.height < width * height * 0.9)
                popupDrawn = popupDrawn.IsEmpty() ? shown : popupDrawn.Union(shown);
        }
        popupDrawn = popupDrawn.IsEmpty() ? popupDrawn : FromTop(popupDrawn, height);
        for (const List<GuideSight::Thing>* things : {&guide.Words, &guide.Pictures}) {
            for (const GuideSight::Thing& thing : *things) {
                if (thing.Object && thing.Object->IsChildOf(popup))
                    above.Add({fmt::format("what the popup shows, {}", thing.What), FromTop(thing.Place, height)});
            }
        }
    }

    for (const auto& [what, place] : above) {
        int counted = 0;
        int same = 0;
        for (int y = std::max(0, int(place.y)); y < std::min(height, int(place.y + place.height)); ++y) {
            for (int x = std::max(0, int(place.x)); x < std::min(width, int(place.x + place.width)); ++x) {
                if (const std::optional<bool> isKept = kept(x, y)) {
                    ++counted;
                    same += *isKept;
                }
            }
        }
        if (counted > 0)
            sight.Parts.Add({what, double(same) / counted});
    }

    // Round a medallion of a map, which lies under the interface, the dimmer leaves a hole: along each way out of its
    // middle, how many pixels the dimmer takes to go from leaving the picture as it was to darkening it.
    const Ref<SceneObject> dimmerObject = dimmers.IsEmpty() ? nullptr : dimmers.front()->Object();
    if (anchor && dimmerObject && engine::Canvas::RootOf(anchor) != engine::Canvas::RootOf(dimmerObject)) {
        engine::Rect drawn;
        for (const engine::DrawnGraphic& graphic : graphics) {
            if (graphic.Drawn->Object()->IsChildOf(anchor))
                drawn = drawn.IsEmpty() ? graphic.Pixels : drawn.Union(graphic.Pixels);
        }
        drawn = FromTop(drawn, height);
        const auto ratio = [&](int x, int y) -> std::optional<double> {
            if (x < 0 || y < 0 || x >= width || y >= height)
                return std::nullopt;
            const int before = Brightness(without.At(x, y));
            if (before < BrightPixel)
                return std::nullopt;
            return double(Brightness(with.At(x, y))) / before;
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
        if (!spans.IsEmpty()) {
            std::ranges::sort(spans);
            sight.HoleEdge = spans[spans.Count() / 2];
        }
    }

    // Of each pixel's own light, beyond the dimmer's colour that it mixes in: what lies behind a popup's own shade
    // comes out near that colour with the dimmer or without it, and says little.
    double shade = 0;
    if (const auto image = dimmerObject ? dimmerObject->GetComponent<engine::Image>() : nullptr)
        shade = (image->GetColor().r + image->GetColor().g + image->GetColor().b) * 255;
    double brightWith = 0;
    double brightWithout = 0;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            if (!kept(x, y).has_value() || Brightness(without.At(x, y)) < shade + FaintestPixel / 3
                || popupDrawn.Contains(point)
                || above.Any([&](const auto& part) { return part.second.Contains(point); }))
                continue;
            brightWith += Brightness(with.At(x, y)) - shade;
            brightWithout += Brightness(without.At(x, y)) - shade;
        }
    }
    sight.Rest = brightWithout > 0 ? brightWith / brightWithout : 1;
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
    for (const Part& part : Parts) {
        if (part.Kept < FewestKept)
            faults.Add(fmt::format(
                "{}: the dimmer darkens {} with the rest, {:.0f}% of it kept", Step, part.What, part.Kept * 100));
    }
    return faults;
}
