#pragma once

#include "base/function_ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

/// The window that a mask leaves open.
struct Clip {
    Vec2 Locate(Vec3 worldPoint) const { return MultiplyPoint(WorldToLocal, worldPoint); }
    /// The bounds, in the mask's space, of a rectangle in another one.
    Rect Locate(const Rect& area, const Mat4& localToWorld) const;

    Mat4 WorldToLocal{1};
    Rect Area;
    float Radius = 0;
};

/// What the canvases, groups and masks above a graphic make of it. It is only valid during the walk.
struct CanvasState {
    /// The nearest canvas.
    const Canvas* Owner = nullptr;
    int SortingOrder = 0;
    float Alpha = 1;
    float Desaturation = 0;
    float Brightness = 0;
    bool BlocksHits = true;
    /// What all the square masks leave, and the innermost round one.
    const Clip* Box = nullptr;
    const Clip* Round = nullptr;
};

/// Visits the enabled graphics of a root canvas and its nested ones, from the back to the front of the hierarchy.
void WalkCanvas(const Canvas& root, base::FunctionRef<void(Graphic&, const CanvasState&)> visit);

/// The graphics that a player can see now: not faded out, and at least in part on screen and inside their masks.
List<Ref<Graphic>> VisibleGraphics();

/// A visible graphic, with the pixels of the screen that it takes (of a text its words) and that its masks and the
/// screen leave open to it: of a cell scrolled half out of its list, only the half that shows is open.
struct DrawnGraphic {
    Ref<Graphic> Drawn;
    Rect Pixels;
    Rect Open;
    /// It shows a picture that a player looks at (see `IsPicture`).
    bool Picture = false;
};
/// The visible graphics, hit areas among them.
List<DrawnGraphic> DrawnGraphics();

/// Whether an image taking those pixels of the screen shows a picture that a player looks at: an icon, a card, a
/// gem, a plate or a bar. Not a plain rectangle, which shades or divides, nor added light; nor a backdrop, nor a frame
/// or wash (a sprite made to stretch) that holds so much of the screen, or runs so far along it, that it is the ground
/// of other things: a panel, a popup's frame, a screen's header.
bool IsPicture(const Graphic& graphic, const Rect& pixels, const Rect& screen);

class Text;
/// Where a text's words lie on the screen, for its rectangle may be far wider than they are: a title's spans its
/// ribbon.
Rect ScreenInkOf(const Text& text);
/// Each line of a text on the screen, from its first letter to its last and as tall as the line.
List<Rect> ScreenLinesOf(const Text& text);
/// The pixels that the visible graphics on and below the object draw, as one rectangle: of a text its words, and of
/// anything only what its masks and the screen leave. Empty when it draws nothing there.
Rect DrawnRectOf(const Ref<SceneObject>& object);

}  // namespace engine
