/*
 * Acts on the game by posting input events and running engine frames until they have been taken,
 * and reads it through a PlayerView, which tells what is seen, tapped and drawn. An action
 * resolves its name with Find, turns the object into a point on the screen and sends events there;
 * the waiting methods repeat a test from frame to frame until it holds or time is up. What cannot
 * be done is thrown as an error that names the object. The only state this code keeps from call to
 * call is the timetable in Run.
 */
#include "tools/drive/driver.h"

#include "app/application.h"
#include "base/clock.h"
#include "base/error.h"
#include "base/text.h"
#include "client/client.h"
#include "client/client_manager.h"
#include "engine/input/input.h"
#include "engine/input/pointer_routing.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/video/movie_encoder.h"
#include "platform/device/screen.h"
#include "platform/net/network.h"
#include "platform/net/socket_io_client.h"
#include "platform/storage/files.h"
#include "tools/drive/object_names.h"
#include "tools/drive/player_view.h"
#include "tools/drive/portraits.h"
#include "tools/drive/stage.h"

#include <fmt/core.h>
#include <unordered_set>

namespace drive {
namespace {

using engine::Key;
using Kind = platform::InputEvent::Kind;

// The number of pointer moves between the press and the release of a drag, each sent by itself.
constexpr int DragSteps = 12;
// Game time that passes after the last move of a drag, before the release, and after the last
// notch of the wheel.
constexpr double RestSeconds = 0.5;
/// Long enough for what a template plays by itself to have come into view.
constexpr double ShowSeconds = 1;

/// Returns after the frame that took the event.
void Send(platform::InputEvent event)
{
    // The loop runs until the whole queue is empty, so events that were posted earlier without a
    // frame are taken too, in their order. Type builds on that.
    Input::Post(std::move(event));
    while (Input::HasPendingEvents())
        engine::RunFrame();
}

// Two sends, so the game has handled the key going down before the release is even posted.
void Press(Key key)
{
    Send({.Type = Kind::KeyDown, .Code = key});
    Send({.Type = Kind::KeyUp, .Code = key});
}

/// A further frame lets what the player's action made run its `OnStarted`, and what it closed disappear.
void Release(Vec2 point)
{
    Send({.Type = Kind::PointerUp, .Position = point});
    engine::RunFrame();
}

// Returns an empty list when nothing matches or nothing is in view; Find makes errors of that,
// IsVisible an answer.
List<Ref<SceneObject>> VisibleObjects(std::string_view name)
{
    PlayerView view;
    return ObjectsNamed(name).FindAll([&](const Ref<SceneObject>& object) { return view.Sees(object); });
}

// Null when no object in the list can be reached by a tap.
Ref<SceneObject> FirstTappable(const List<Ref<SceneObject>>& objects)
{
    PlayerView view;
    return objects.Find([&](const Ref<SceneObject>& object) { return view.LeadsToTap(object); });
}

// Find has already thrown if the object is missing or not visible; this adds the case of a visible
// one without a point to aim at. The result is a plain position and does not follow the object if
// it moves.
Vec2 AimAt(std::string_view name)
{
    const std::optional<Vec2> point = PlayerView::AimPoint(Driver::Find(name));
    if (!point)
        throw base::Error(fmt::format("\"{}\" has no place on the screen", name));
    return *point;
}

// The parts make a message such as: "Door" is not visible after 2.5 seconds.
void Await(const std::function<bool()>& test, double timeout, std::string_view name, std::string_view complaint)
{
    if (!engine::RunUntil(test, timeout))
        throw base::Error(fmt::format("\"{}\" {} after {} seconds", name, complaint, timeout));
}

/// From the bottom left to the top left, out to whole pixels.
engine::Rect FromTopLeft(const engine::Rect& pixels)
{
    // The default rectangle is what Tree and RectOf recognise as drawing nothing.
    if (pixels.IsEmpty())
        return {};
    // What a scaled layout puts a hair past a pixel's edge does not touch the next one.
    constexpr float Hair = 0.01f;
    const float height = platform::Screen::Size().y;
    // The y axis is flipped, so the upper edge becomes the smaller y. On a screen 100 high, a box
    // from y 10.2 to 30.5 runs from floor(69.51) = 69 to ceil(89.79) = 90. The hair lets a right
    // edge at 20.004 end at 20 instead of 21.
    const Vec2 min(std::floor(pixels.x + Hair), std::floor(height - pixels.Max().y + Hair));
    const Vec2 max(std::ceil(pixels.Max().x - Hair), std::ceil(height - pixels.y - Hair));
    return engine::Rect::FromCorners(min, max);
}

// Gives x, y, width and height, for example 5,69,15,21 with a comma between. The values are whole
// already after FromTopLeft; rounding only makes integers of the floats.
std::string Written(const engine::Rect& rect, std::string_view between)
{
    return fmt::format("{}{}{}{}{}{}{}", base::RoundToInt(rect.x), between, base::RoundToInt(rect.y), between,
        base::RoundToInt(rect.width), between, base::RoundToInt(rect.height));
}

void EndGame()
{
    // A copy, taken before the shutdown, so that Prepare gets the same options whatever becomes of
    // the application's own.
    const LaunchOptions options = Application::Options();
    engine::Shutdown();
    Application::Prepare(options);
}

}  // namespace

// The name is looked up anew at each test, so an object that is created while waiting counts as
// well.
void Driver::Wait(std::string_view name, double timeout)
{
    Await([name] { return IsVisible(name); }, timeout, name, "is not visible");
}

// A name that matches nothing at all counts as gone too.
void Driver::WaitUntilGone(std::string_view name, double timeout)
{
    Await([name] { return !IsVisible(name); }, timeout, name, "is still visible");
}

void Driver::WaitUntilTappable(std::string_view name, double timeout)
{
    Await([name] { return IsTappable(name); }, timeout, name, "takes no tap");
}

void Driver::Run(double seconds, const std::function<void()>& eachFrame)
{
    // Say a call for 1 second starts at 10: it is due at 11 and ends with the frame at 11.02. If
    // the next call for 1 second also starts at 11.02, it is due at 12 and runs only 0.98 seconds.
    // If it starts at 13 instead, time has passed in between, and it is due at 14.
    static double dueAt = 0;
    // The exact comparison below is intended: the clock shows the very same value only if no game
    // time has passed since. The -1 stands for no earlier call.
    static double endedAt = -1;
    CatchUpWithTheServer();
    const double now = base::Clock::Seconds();
    dueAt = (now == endedAt ? dueAt : now) + seconds;
    engine::RunUntil(
        [&] {
            if (eachFrame)
                eachFrame();
            // Never true, so the frames run until the time is up, and reaching the timeout is the
            // normal end.
            return false;
        },
        dueAt - now);
    CatchUpWithTheServer();
    // Read after catching up, as the next call also catches up before it reads the clock.
    endedAt = base::Clock::Seconds();
}

void Driver::CatchUpWithTheServer()
{
    // A phone hears of the opponent's move within a fraction of a second; a game that runs many times faster than real
    // time would hear of it seconds of its own time later, and meanwhile drop it or time the opponent out.
    const auto& client = ClientManager::Instance() ? ClientManager::Instance()->Client() : nullptr;
    // Without a client manager, a client or a socket there is nothing to ping, but the network is
    // still serviced below.
    if (const auto socket = client ? client->Socket() : nullptr)
        socket->Ping();
    platform::Network::Service();
}

void Driver::Tap(std::string_view name)
{
    // The press and the release still fall into different frames, because Send returns only after
    // the frame that took the press.
    Hold(name, 0);
}

void Driver::Hold(std::string_view name, double seconds)
{
    // Taken once, before the press: the release goes to the same point even if the object has
    // moved or vanished meanwhile.
    const Vec2 point = AimAt(name);
    Send({.Type = Kind::PointerDown, .Position = point});
    engine::RunFor(seconds);
    Release(point);
}

void Driver::Drag(std::string_view from, std::string_view to)
{
    // Both ends are found before the press, so a missing target throws while no pointer is down.
    const Vec2 start = AimAt(from);
    const Vec2 end = AimAt(to);
    Send({.Type = Kind::PointerDown, .Position = start});
    // Starts at 1 because the press was already at the start, and ends at 12/12, exactly on the
    // target. Without the cast the integer division would give 0 for every step but the last.
    for (int step = 1; step <= DragSteps; ++step)
        Send({.Type = Kind::PointerMove, .Position = engine::Lerp(start, end, static_cast<float>(step) / DragSteps)});
    engine::RunFor(RestSeconds);
    Release(end);
}

void Driver::Wheel(std::string_view name, float steps)
{
    const Vec2 point = AimAt(name);
    // One notch a frame, as from a real wheel: the map camera zooms by one step a frame at most.
    while (steps != 0) {
        // 2.5 steps are sent as 1, 1 and 0.5, and -1.5 as -1 and -0.5. The last notch is the
        // remainder itself, so the loop reaches exactly zero.
        const float notch = base::Clamp(steps, -1, 1);
        Send({.Type = Kind::Wheel, .Position = point, .WheelSteps = notch});
        steps -= notch;
    }
    engine::RunFor(RestSeconds);
}

void Driver::Type(std::string_view name, std::string_view text)
{
    Tap(name);
    // The tap should have selected the field. Selected may be null, or an object of another kind,
    // and both end in the error below.
    const Ref<SceneObject> selected = engine::SelectedObject();
    const Ref<engine::InputField> field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    if (!field)
        throw base::Error(fmt::format("a tap on \"{}\" starts no typing", name));
    // The caret goes to the end first, because Backspace deletes only what is in front of it.
    // These events are merely posted, and wait in the queue for the Send below.
    Input::Post({.Type = Kind::KeyDown, .Code = Key::End});
    Input::Post({.Type = Kind::KeyUp, .Code = Key::End});
    // Many presses and one release, as from a key that is held down.
    for (size_t left = field->Value().size(); left > 0; --left)
        Input::Post({.Type = Kind::KeyDown, .Code = Key::Backspace});
    Input::Post({.Type = Kind::KeyUp, .Code = Key::Backspace});
    // Runs the frames for the whole queue, so the old text is gone before the new one arrives. An
    // empty text leaves the field empty.
    Send({.Type = Kind::Text, .Text = std::string(text)});
    Press(Key::Return);
}

void Driver::Back()
{
    Press(Key::Escape);
    // One frame more, as in Release, for what the key set off.
    engine::RunFrame();
}

void Driver::PressKey(std::string_view name)
{
    using Named = std::pair<std::string_view, Key>;
    static constexpr Named Keys[] = {{"space", Key::Space}, {"tab", Key::Tab}, {"return", Key::Return}};
    const auto named = std::ranges::find(Keys, name, &Named::first);
    // Names must match exactly, in lower case. A digit is found by its distance from Digit0, "7"
    // being 7 further on, which needs the digit keys to have consecutive values. Any other name
    // throws before a key is pressed.
    if (named != std::end(Keys))
        Press(named->second);
    else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        Press(static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0')));
    else
        throw base::Error(fmt::format("there is no key \"{}\": space, tab, return or a digit", name));
    engine::RunFrame();
}

// An unknown name is simply not visible; unlike Find, this does not throw for it.
bool Driver::IsVisible(std::string_view name)
{
    return !VisibleObjects(name).IsEmpty();
}

bool Driver::IsTappable(std::string_view name)
{
    return FirstTappable(ObjectsNamed(name)) != nullptr;
}

std::string Driver::TextOf(std::string_view name)
{
    // Find throws for an object that is not visible, so an empty result means that it is visible
    // but shows no text.
    PlayerView view;
    for (const Ref<SceneObject>& object : Find(name)->SelfAndDescendants(engine::ActiveOnly)) {
        if (std::string text = view.TextOf(object); !text.empty())
            return text;
    }
    return "";
}

Ref<SceneObject> Driver::Find(std::string_view name)
{
    const List<Ref<SceneObject>> visible = VisibleObjects(name);
    if (visible.IsEmpty()) {
        // Looked up again without the test for visibility, only to tell a hidden object from one
        // that does not exist.
        const bool exists = !ObjectsNamed(name).IsEmpty();
        throw base::Error(
            exists ? fmt::format("\"{}\" is not visible", name) : fmt::format("there is no \"{}\"", name));
    }
    // If two objects called Close are visible and a dialog covers the first, the second is taken.
    // If neither can be reached, it is the first.
    const Ref<SceneObject> reachable = FirstTappable(visible);
    return reachable ? reachable : visible.front();
}

List<TreeLine> Driver::Tree(bool withRects, bool withPictures)
{
    PlayerView view;
    // Stays empty unless pictures are asked for, and then no line is marked as a picture.
    std::unordered_set<Ref<SceneObject>> pictures;
    if (withPictures) {
        engine::UpdateLayout();
        for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
            if (drawn.Picture)
                pictures.insert(drawn.Drawn->Object());
        }
    }
    List<TreeLine> lines;
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        TreeLine line{.Path = {},
            .TakesTap = view.TakesTap(object),
            .Picture = pictures.contains(object),
            .Text = view.TextOf(object),
            .Drawn = {}};
        // Decided before the path and the rectangle are worked out, so these are made only for
        // objects that are listed.
        if (!line.TakesTap && !line.Picture && line.Text.empty())
            continue;
        line.Path = UniquePath(object);
        if (withRects)
            line.Drawn = FromTopLeft(PlayerView::DrawnPixels(object));
        lines.Add(std::move(line));
    }
    return lines;
}

std::string Driver::TreeText(bool withRects, bool withPictures)
{
    std::string text;
    for (const TreeLine& line : Tree(withRects, withPictures)) {
        // A line break becomes a backslash and an n, and a tab a blank, so each object keeps to
        // one line and tabs only part the columns.
        const std::string oneLine = base::Replace(base::Replace(line.Text, "\n", "\\n"), "\t", " ");
        // The column is missing from all lines or present in all: an object that draws nothing
        // gets "-".
        const std::string rect = !withRects ? "" : line.Drawn.IsEmpty() ? "-\t" : Written(line.Drawn, ",") + "\t";
        // An object that takes a tap and also draws a picture is listed as "tap".
        const char* kind = line.TakesTap ? "tap" : line.Picture ? "pic" : "-";
        text += fmt::format("{}\t{}\t{}{}\n", line.Path, kind, rect, oneLine);
    }
    return text;
}

engine::Rect Driver::RectOf(std::string_view name)
{
    const engine::Rect drawn = FromTopLeft(PlayerView::DrawnPixels(Find(name)));
    if (drawn.IsEmpty())
        throw base::Error(fmt::format("\"{}\" draws nothing on the screen", name));
    return drawn;
}

void Driver::Shot(const std::filesystem::path& file)
{
    // Runs no frame, so game time does not move.
    platform::WriteFile(file, engine::Display::Screenshot().EncodePng());
}

void Driver::Film(const std::filesystem::path& file, double seconds)
{
    const int rate = engine::Time::TargetFrameRate();
    // Two seconds at a rate of 30 make 60 pictures. Each is taken after its frame has run, so the
    // state before the first frame is not in the movie.
    platform::WriteFile(file, engine::EncodeMovie(base::RoundToInt(seconds * rate), rate, [](int) {
        engine::RunFrame();
        return engine::Display::Screenshot();
    }));
}

void Driver::Show(std::string_view id)
{
    // Has to come first: the stage is set only after the game has been shut down and the
    // application prepared again.
    EndGame();
    PutOnStage(id, Application::Options().Language);
    engine::RunFor(ShowSeconds);
}

void Driver::Portraits(const std::filesystem::path& folder)
{
    EndGame();
    TakePortraits(folder);
}

}  // namespace drive
