#pragma once

#include "ui/battle/cards/ability_card_button.h"

namespace engine {
class RectTransform;
}

namespace UI {

class AbilityCardDragObject;
class IBookPages;

/// The one drag object that all draggable cards share. The first drag that finds none makes it.
struct AbilityCardDraggableInstance {
    static inline Ref<AbilityCardDragObject> DragObject;
};

/// A card of the spellbook, which can be dragged onto the loadout.
class AbilityCardDraggableController : public AbilityCardButton, public engine::IDragHandler {
public:
    static constexpr auto ON_CARD_DRAGGED = "ON_CARD_DRAGGED";
    static constexpr auto ON_CARD_RELEASED = "ON_CARD_RELEASED";

    static void Describe(base::Type<AbilityCardDraggableController>& type);

    using AbilityCardButton::Init;
    void Init(Ptr<ICard> iCardData, const Ref<IBookPages>& layoutController);
    void OnCardUpdate(Ptr<ICard> card) override;
    void ShowCardPopup() override;

    void SetAbilityEquipped(bool isEquipped);
    bool IsEquipped() const;
    bool CanReceiveInput() const { return _allowInput; }
    bool CanBeDragged() const { return _isUnlocked && _allowInput && !IsEquipped(); }

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    void OnDisabled() override;
    void OnButtonPointerDown() override;
    void OnButtonPointerUp() override;
    void OnButtonPointerExit() override;

private:
    void SetUpDragObject();
    bool IsNearTray() const;
    void EndDrag(bool drop);
    void CleanDragObject();
    void ReportHeld(bool held);

    /// Holds this card's face. The shared drag object is a copy of it.
    Ref<AbilityCardDragObject> _DragObject;
    Vec3 _startPosition;
    Ref<SceneObject> _startParent;
    /// The shared drag object, while this card is dragged.
    Ref<AbilityCardDragObject> _cardBeingDragged;
    Ref<IBookPages> _layoutController;
    Ref<engine::RectTransform> _draggableRectangle;
};

}  // namespace UI

using UI::AbilityCardDraggableController;
