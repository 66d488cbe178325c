#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {
class Text;
}

namespace UI {

/// Where a speech bubble with its speaker's portrait stands, and how large it draws them, so that it hides none of
/// what the player reads or taps: the tutorial's guide speaks through one.
class SpeechBubbleLayout {
public:
    /// The object placed, the words' parchment with its tail, the portrait with its name plate, and the words.
    SpeechBubbleLayout(
        Ref<SceneObject> bubble, Ref<SceneObject> parchment, Ref<SceneObject> portrait, Ref<engine::Text> words);

    /// What an anchor of the interface lies on is the popup on top, not the screen behind it; an absent anchor lies
    /// on whatever is on top.
    static bool OnAPopup(const Ref<SceneObject>& anchor);
    /// Where the player reads or taps, in screen pixels: the words, buttons and pictures of the window that the
    /// anchor lies on, the anchor itself and the pointers over it; of what slides or fades in, also where it comes to
    /// rest. Nothing of `own`, the bubble's own canvas.
    static List<engine::Rect> ThingsInSight(const Ref<SceneObject>& own, const Ref<SceneObject>& anchor);

    /// Draws the bubble about as large as those words need, and stands it where it hides nothing in sight, and none of
    /// the figures where room is left, near the top right of the screen when it can. Where it finds no room it draws
    /// itself smaller, only as far as its words stay readable; and failing that, the portrait smaller, and then it
    /// speaks without it, its words wider, or narrower and taller.
    void Place(const std::string& words, const List<engine::Rect>& inSight, const List<engine::Rect>& figures);
    /// Of the places, those that the bubble as drawn lies over.
    List<engine::Rect> Covered(const List<engine::Rect>& places) const;
    /// Too large to be what the player reads or taps: a veil that takes a tap anywhere, the dimmer, or a figure that
    /// the camera has come so close to that it fills the screen.
    static bool FillsMostOf(const engine::Rect& part, const engine::Rect& screen);

private:
    struct Shape;

    static List<engine::Rect> ThingsInSightNow(const Ref<SceneObject>& own, const Ref<SceneObject>& anchor);
    /// Says whether the place found, with the bubble drawn in that shape, hides nothing. With `clearOnly` a place
    /// that hides something is not searched for, as another shape will be tried.
    bool PlaceWith(const std::string& words, const List<engine::Rect>& inSight, const Shape& shape, bool clearOnly);
    /// Draws the bubble about as large as the words that it is about to show need, and the portrait to match, in that
    /// shape.
    void FitTo(const std::string& words, const Shape& shape);
    engine::Rect ScreenRect() const;

    Ref<SceneObject> _bubble;
    Ref<SceneObject> _parchment;
    Ref<SceneObject> _portrait;
    Ref<engine::Text> _words;
    /// The sizes that the template gives, in canvas units, for the longest words: the bubble with its portrait, the
    /// words' box, the portrait.
    std::optional<Vec2> _fullSize;
    Vec2 _fullWords{0};
    float _fullPortrait = 0;
    /// The corners of the words' parchment, from those of the bubble.
    Vec2 _bubbleMin{0};
    Vec2 _bubbleMax{0};
    /// The bubble speaks without the portrait, for want of room.
    bool _alone = false;
};

}  // namespace UI
