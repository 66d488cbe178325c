#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}

namespace UI {

class AbilityBase;
class AbilityButtonView;
class AbilityCardDraggableController;
class AbilityCardView;
class FXUIController;

/// What follows the finger while a card is dragged: the card, which turns into its button near the tray.
class AbilityCardDragObject : public Component {
public:
    static void Describe(base::Type<AbilityCardDragObject>& type);

    void Init(const Ref<AbilityCardDraggableController>& controller);
    void ShowAsButton(bool asButton);
    bool IsButton() const { return _isButton; }
    /// Moves it out of sight, where it keeps its place in the hierarchy, or back.
    void ToggleVisibility(bool on);
    void StopTrails();

protected:
    void OnCreated() override;

private:
    static void PlayEC(const Ref<FXUIController>& effect);
    static void StopEC(const Ref<FXUIController>& effect);

    void SwapToButton();
    void SwapToCard();
    void ShowForm(bool asButton);
    void CreateCardView();
    void CreateButtonView();
    void PlayDragParticle();
    void PlaySwapParticle();

    Ref<engine::CanvasGroup> _CardCanvasGroup;
    Ref<engine::CanvasGroup> _ButtonCanvasGroup;
    Ref<SceneObject> _ButtonArea;
    Ref<FXUIController> _CardDragFX;
    Ref<FXUIController> _CardSwapFX;
    Ref<FXUIController> _ButtonDragFX;

    Ref<AbilityCardDraggableController> _controller;
    Ref<AbilityButtonView> _buttonView;
    Ref<AbilityCardView> _cardView;
    bool _isButton = false;
    Ref<engine::RectTransform> _rectangle;
};

}  // namespace UI

using UI::AbilityCardDragObject;
