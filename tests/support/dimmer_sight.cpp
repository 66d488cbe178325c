#include "tests/support/dimmer_sight.h"

#include "client/data/tables/all_tables.h"
#include "engine/render/display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/drawing_test.h"
#include "tests/support/guide_sight.h"
#include "tools/drive/object_names.h"

#include <fmt/format.h>

namespace {

/// The rest of the screen must come out at most this bright: the dimmer leaves about half.
constexpr double DarkestRest = 0.8;
/// Around a finger, between the parts of an anchor and in the corners of a round one the dimmer shows through; on
/// what stands above it, it leaves most pixels as they were.
constexpr double FewestKept = 0.25;
/// A pixel darker than this without the dimmer hardly changes under it, for the dimmer is a deep night.
constexpr int FaintestPixel = 60;
constexpr double KeptPixel = 0.95;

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
    for (const GuideSight::Thing& part : guide.Guide)
        above.Add({fmt::format("the guide's {}", part.What), FromTop(part.Place, height)});
    for (const GuideSight::Thing& pointer : guide.Pointers)
        addDrawn(fmt::format("the pointer {}", pointer.What), pointer.Object);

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

    double brightWith = 0;
    double brightWithout = 0;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            if (!kept(x, y).has_value() || above.Any([&](const auto& part) { return part.second.Contains(point); }))
                continue;
            brightWith += Brightness(with.At(x, y));
            brightWithout += Brightness(without.At(x, y));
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
        faults.Add(fmt::format("{}: the dimmer leaves the screen around the step {:.0f}% as bright", Step, Rest * 100));
    for (const Part& part : Parts) {
        if (part.Kept < FewestKept)
            faults.Add(fmt::format(
                "{}: the dimmer darkens {} with the rest, {:.0f}% of it kept", Step, part.What, part.Kept * 100));
    }
    return faults;
}
