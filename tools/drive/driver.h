#pragma once

#include "base/list.h"
#include "engine/scene/geometry.h"
#include "engine/scene/scene_object.h"

#include <filesystem>
#include <functional>

namespace drive {

/// One object as the player finds it.
struct TreeLine {
    std::string Path;
    bool TakesTap = false;
    /// It draws a picture (see `engine::IsPicture`); only asked for along with the rectangles.
    bool Picture = false;
    std::string Text;
    /// What it and all below it draw, in whole pixels from the screen's top left; empty when it draws nothing or was
    /// not asked for.
    engine::Rect Drawn;
};

/// Plays the game without a window as a player would: it sees only what is on the screen, and acts only through real
/// pointer and key events, so a covered or blocked button does nothing. Game time passes only inside its calls.
/// A name is an object's name or the end of its path (see `ObjectsNamed`). Of several visible objects that answer to
/// it, one that a finger can reach is taken, then the first. What cannot be done throws `base::Error`.
class Driver {
public:
    /// In seconds of game time.
    static constexpr double DefaultTimeout = 60;

    static void Wait(std::string_view name, double timeout = DefaultTimeout);
    static void WaitUntilGone(std::string_view name, double timeout = DefaultTimeout);
    /// Waits until a tap on the object would be taken by it, or by the button that it is a part of.
    static void WaitUntilTappable(std::string_view name, double timeout = DefaultTimeout);
    /// Runs frames for that long, and calls `eachFrame` before every one. Calls that follow each other with no time
    /// passing in between keep to one timetable: each ends at the first frame at or past its span, and the next span
    /// is counted from where the last one was due to end, not from where it did. So two games that are stepped
    /// together, each by its own frame rate, stay within a frame of each other, as two phones do.
    static void Run(double seconds, const std::function<void()>& eachFrame = {});
    /// Takes in all that the server has sent so far, and waits for its answers to what the game has sent, while game
    /// time stands still.
    static void CatchUpWithTheServer();

    static void Tap(std::string_view name);
    static void Hold(std::string_view name, double seconds);
    /// Comes to rest before it lets go, so a list does not glide on.
    static void Drag(std::string_view from, std::string_view to);
    static void Wheel(std::string_view name, float steps);
    /// Taps the input field, replaces its text and presses Enter.
    static void Type(std::string_view name, std::string_view text);
    static void Back();
    /// Presses and lets go of a key of the keyboard: "space", "tab", "return" or a digit.
    static void PressKey(std::string_view name);

    static bool IsVisible(std::string_view name);
    static bool IsTappable(std::string_view name);
    /// What the object shows, without tags; for one that has no text of its own, the first text below it.
    static std::string TextOf(std::string_view name);
    /// The visible object of that name.
    static Ref<SceneObject> Find(std::string_view name);
    /// Every visible object that shows text or takes a tap now; with `withRects` also what each draws, and with
    /// `withPictures` also each that draws a picture.
    static List<TreeLine> Tree(bool withRects = false, bool withPictures = false);
    /// One line for each: the path, "tap", "pic" for a picture that takes no tap, or "-", with `withRects` the drawn
    /// rectangle as "x,y,w,h" (or "-"), and the text, parted by tabs.
    static std::string TreeText(bool withRects = false, bool withPictures = false);
    /// What the visible object of that name and all below it draw, in whole pixels from the screen's top left: every
    /// pixel that is touched lies inside. Throws when it draws nothing on the screen.
    static engine::Rect RectOf(std::string_view name);

    /// Writes the screen as a PNG file.
    static void Shot(const std::filesystem::path& file);
    /// Runs for that long, and writes every frame into a movie file.
    static void Film(const std::filesystem::path& file, double seconds);
    /// Ends the game and shows one template or scene alone (see `PutOnStage`).
    static void Show(std::string_view id);
    /// Ends the game and photographs every figure (see `TakePortraits`).
    static void Portraits(const std::filesystem::path& folder);
};

}  // namespace drive
