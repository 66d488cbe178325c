/*
 * Measures words as they are drawn and describes, for a test's message, those that are too small,
 * broken, out of bounds or in each other's way. The list checks hand `ForEachShownText` a
 * callback, which gets each shown text with its path and the part of the screen where it shows; an
 * empty list means that nothing was found. `HowItMissesItsWords` stands apart, for it judges one
 * frame and one text and returns a single string. Rectangles are in screen pixels, with y growing
 * upwards.
 */
#include "tests/support/text_sizes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/button.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// Calls `look` with each text that shows words under `root`, or anywhere without one, and the part of the screen
/// where it shows.
template<class F>
void ForEachShownText(const Ref<SceneObject>& root, F look)
{
    for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
        // Null for a graphic that is not a text, which the condition below passes over.
        const auto* text = dynamic_cast<const engine::Text*>(drawn.Drawn.Get());
        const Ref<SceneObject> object = drawn.Drawn->Object();
        // `root` counts itself as well as all that lies under it, so a caller may pass the text's
        // own object.
        if (text && !text->PlainText().empty() && !drawn.Open.IsEmpty()
            && (!root || object == root || object->IsChildOf(root)))
            look(*text, object->Path(), drawn.Open);
    }
}

}  // namespace

List<std::string> TextsShorterThan(float pixels, const Ref<SceneObject>& root)
{
    List<std::string> small;
    ForEachShownText(root, [&](const engine::Text& text, const std::string& path, const engine::Rect& open) {
        for (const engine::Rect& line : engine::ScreenLinesOf(text)) {
            // A line that is scrolled or clipped out of sight is not held against the text. The
            // first short line settles it, so a text is listed once however many of its lines are
            // short.
            if (line.height < pixels && !line.Intersection(open).IsEmpty()) {
                small.Add(fmt::format("\"{}\" ({}) {:.1f} px", text.PlainText(), path, line.height));
                break;
            }
        }
    });
    return small;
}

List<std::string> TextsTooSmallToRead(const Ref<SceneObject>& root)
{
    List<std::string> small;
    ForEachShownText(root, [&](const engine::Text& text, const std::string& path, const engine::Rect& open) {
        // A line stands as tall as the style says of its size, a capital as tall as its font says.
        const engine::TextStyle& style = *engine::Theme::Get().Style(text.Style());
        const float capitalShare = engine::Theme::Get().FindFont(style.Font)->CapitalHeight() / style.LineHeight;
        for (const engine::Rect& line : engine::ScreenLinesOf(text)) {
            const float capital = line.height * capitalShare;
            if ((line.height < ReadableLine || capital < ReadableCapital) && !line.Intersection(open).IsEmpty()) {
                small.Add(fmt::format(
                    "\"{}\" ({}) lines {:.1f} px, capitals {:.1f} px", text.PlainText(), path, line.height, capital));
                break;
            }
        }
    });
    return small;
}

List<std::string> TextsThatBreakAWord(const Ref<SceneObject>& root)
{
    List<std::string> broken;
    ForEachShownText(root, [&](const engine::Text& text, const std::string& path, const engine::Rect&) {
        if (text.Layout().splitsWord)
            broken.Add(fmt::format("\"{}\" ({})", text.PlainText(), path));
    });
    return broken;
}

List<std::string> ButtonWordsOnMoreThanOneLine(const Ref<SceneObject>& root)
{
    List<std::string> wrapped;
    ForEachShownText(root, [&](const engine::Text& text, const std::string& path, const engine::Rect&) {
        if (!text.GetComponentInParent<engine::Button>())
            return;
        // Counts the lines as laid out, whether or not each of them is in sight.
        if (const int lines = engine::ScreenLinesOf(text).Count(); lines > 1)
            wrapped.Add(fmt::format("\"{}\" ({}) on {} lines", text.PlainText(), path, lines));
    });
    return wrapped;
}

List<std::string> TextsOutsideTheirPlates(std::initializer_list<std::string_view> plates)
{
    List<std::string> outside;
    ForEachShownText({}, [&](const engine::Text& text, const std::string& path, const engine::Rect&) {
        const Ref<SceneObject> plate = text.Object()->Parent();
        // Only the direct parent can be the plate. A text nested deeper inside one is passed over.
        if (!plate || std::ranges::find(plates, std::string_view(plate->Name())) == plates.end())
            return;
        const engine::Rect around = engine::ScreenRectOf(plate);
        for (const engine::Rect& line : engine::ScreenLinesOf(text)) {
            // Half a pixel on each side is left to rounding: with a plate that starts at x 100, a
            // line at 99.6 passes and one at 99.4 is listed.
            if (line.x < around.x - 0.5f || line.y < around.y - 0.5f || line.Max().x > around.Max().x + 0.5f
                || line.Max().y > around.Max().y + 0.5f) {
                outside.Add(
                    fmt::format("\"{}\" ({}) at {:.0f} {:.0f} {:.0f} {:.0f}, its plate at {:.0f} {:.0f} {:.0f} {:.0f}",
                        text.PlainText(), path, line.x, line.y, line.width, line.height, around.x, around.y,
                        around.width, around.height));
                break;
            }
        }
    });
    return outside;
}

List<std::string> TextsTallerThanTheirBoxes(const Ref<SceneObject>& root)
{
    List<std::string> tall;
    ForEachShownText(root, [&](const engine::Text& text, const std::string& path, const engine::Rect&) {
        const engine::Rect box = engine::ScreenRectOf(text.Object());
        for (const engine::Rect& line : engine::ScreenLinesOf(text)) {
            // Compares only top and bottom, so a line that is wider than its box is not listed
            // here.
            if (line.y < box.y - 0.5f || line.Max().y > box.Max().y + 0.5f) {
                tall.Add(fmt::format(
                    "\"{}\" ({}) lines {:.1f} px, its box {:.1f} px", text.PlainText(), path, line.height, box.height));
                break;
            }
        }
    });
    return tall;
}

List<std::string> TextsThatRunIntoEachOther(const Ref<SceneObject>& root)
{
    struct Words {
        std::string Said;
        std::string Path;
        List<engine::Rect> Lines;
    };
    List<Words> shown;
    ForEachShownText(root, [&](const engine::Text& text, const std::string& path, const engine::Rect& open) {
        // A line's rectangle spans its spacing, which may reach into the next row's: the letters take one font size
        // about the line's middle.
        const engine::TextLayout& layout = text.Layout();
        const float letters = layout.lineHeight > 0 ? layout.size / layout.lineHeight : 1;
        Words words{text.PlainText(), path, {}};
        for (engine::Rect line : engine::ScreenLinesOf(text)) {
            const float height = line.height * letters;
            line.y += (line.height - height) / 2;
            line.height = height;
            // Keeps only the part in sight, so words that are clipped away cannot collide. A text
            // with no line left is dropped from the comparison.
            if (const engine::Rect seen = line.Intersection(open); !seen.IsEmpty())
                words.Lines.Add(seen);
        }
        if (!words.Lines.IsEmpty())
            shown.Add(std::move(words));
    });
    // Rounding lets the letters of neighbours touch.
    constexpr float Slack = 1;
    List<std::string> collisions;
    for (int first = 0; first < shown.Count(); ++first) {
        // Starts after `first`, so each pair is compared once and no text with itself.
        for (int second = first + 1; second < shown.Count(); ++second) {
            // A lambda lets the first two lines that meet end both loops, so a pair of texts is
            // reported once.
            const auto meeting = [&]() -> std::optional<std::pair<engine::Rect, engine::Rect>> {
                for (const engine::Rect& one : shown[first].Lines) {
                    for (const engine::Rect& other : shown[second].Lines) {
                        const engine::Rect shared = one.Intersection(other);
                        // The overlap must exceed the slack both ways: a shared strip 30 px wide
                        // and 0.8 px high passes, one 30 px wide and 1.2 px high is a collision.
                        if (shared.width > Slack && shared.height > Slack)
                            return std::pair{one, other};
                    }
                }
                return std::nullopt;
            }();
            if (meeting) {
                const auto& [one, other] = *meeting;
                collisions.Add(fmt::format("\"{}\" ({}) at {:.0f} {:.0f} {:.0f} {:.0f} runs into \"{}\" ({}) at {:.0f} "
                                           "{:.0f} {:.0f} {:.0f}",
                    shown[first].Said, shown[first].Path, one.x, one.y, one.width, one.height, shown[second].Said,
                    shown[second].Path, other.x, other.y, other.width, other.height));
            }
        }
    }
    return collisions;
}

std::string HowItMissesItsWords(const Ref<SceneObject>& frame, const engine::Text& words)
{
    const engine::Rect around = engine::ScreenRectOf(frame);
    const List<engine::Rect> lines = engine::ScreenLinesOf(words);
    // Must come before the end of the function, which reads `lines[0]`.
    if (lines.IsEmpty())
        return "no words";
    // Starts at the frame's top, so that the lines inside it can only bring it down.
    float lowest = around.Max().y;
    for (const engine::Rect& line : lines) {
        if (line.y < around.y - 0.5f || line.Max().y > around.Max().y + 0.5f || line.x < around.x - 0.5f
            || line.Max().x > around.Max().x + 0.5f)
            return fmt::format("a line at {} {} {} {} outside {} {} {} {}", line.x, line.y, line.width, line.height,
                around.x, around.y, around.width, around.height);
        lowest = std::min(lowest, line.y);
    }
    // The screen counts from the bottom.
    const float below = lowest - around.y;
    // The first line's height stands for all. With lines of 20 px the limit is 30 px: words that
    // end 28 px above the frame's bottom fit, and 34 px is reported. Room above the words is not
    // judged.
    if (below > lines[0].height * 1.5f)
        return fmt::format("{:.0f} px below {} lines of {:.0f} px, in a frame {:.0f} px tall", below, lines.Count(),
            lines[0].height, around.height);
    return "";
}
