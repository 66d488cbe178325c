#pragma once

#include "client/data/tables/progress/fte_data.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class CanvasHitTester;
class RectTransform;
}

namespace UI {
class AbilityBase;
}

namespace QEL::FTE {

/// An anchor: marks something that the tutorial can point at. With a button on or below it, the player must press that
/// to go on, and it needs a `CanvasGroup` to get through the input lock. Without one, a tap anywhere will do.
class FtueComponent : public Component {
public:
    static void Describe(base::Type<FtueComponent>& type);

    bool CanReceiveInput() const { return _button != nullptr; }
    /// A step shows on it: the dimmer, the pointer or the bubble's tap are its own until it is used.
    bool IsShowingStep() const { return _step != nullptr; }
    /// In sight, and not on a window that is closing.
    bool IsLive() const;
    /// On a card or an enemy's bar, "_" and the id of that card or enemy are added to `Id`.
    void RegisterComponent();
    /// For a widget that now shows another card.
    void ResetId();

    void ShowInstruction(const Ptr<FTEData>& data);
    void HideInstruction();
    void OnAction();
    void SetArrowPosition();

    std::string Id;
    /// It stands in the 3D scene, or on a canvas there.
    bool WorldObject = false;

private:
    void OnStarted() override;
    void OnEnabled() override;
    void LateTick() override
    {
        SetArrowPosition();
        PlaceHoles();
        ComeInWithTheWords();
    }
    void OnDestroyed() override;

    void Unregister();
    void AwaitUse();
    void ShowDragFinger(const ::UI::AbilityBase& card);
    void TakeOwnCanvas();
    void ShowDimmer();
    /// Leaves places open in the dimmer, each with a soft edge: a round one round the anchor, or one round each of the
    /// counters' plates.
    void CutHoles(bool round);
    void PlaceHoles();
    /// What the dimmer leaves open, on the screen: what touches opens as one.
    List<engine::Rect> OpenPlaces() const;
    /// The soft edges of the holes, at those shares of the dimmer, each plate's reaching that far.
    void ShowHoles(const List<engine::Rect>& shares, const List<float>& rims);
    /// The dimmer's panes, which darken the rest of the screen up to the holes.
    void ShowPanes(const List<engine::Rect>& shares);
    void ShowArrow();
    /// The dimmer and the pointer show as far as the step's words do, and stay once those have come.
    void ComeInWithTheWords();
    void PlaceFinger();
    Vec3 PointOnInterface() const;

    std::string _idPrefix;
    bool _isRegistered = false;
    Ref<engine::Button> _button;
    Ref<engine::CanvasGroup> _canvasGroup;
    Ptr<FTEData> _step;
    Ref<SceneObject> _arrow;
    Ref<SceneObject> _finger;
    Ref<SceneObject> _dimmer;
    /// The dimmer in pieces round the places that it leaves open, when it cannot lie under what they show.
    List<Ref<engine::RectTransform>> _dimmerPanes;
    /// The soft edges of those places.
    List<Ref<engine::RectTransform>> _holes;
    bool _cut = false;
    bool _holesRound = false;
    /// On a popup, the counters' plates of the top bars behind it, which the dimmer leaves to the popup's own shade.
    List<Ref<SceneObject>> _openCounters;
    Ref<engine::Canvas> _canvas;
    bool _wordsCame = false;
    Ref<engine::CanvasHitTester> _hitTester;
};

}  // namespace QEL::FTE

using QEL::FTE::FtueComponent;
