/*
 * Lets a card of the book be dragged to the loadout tray. OnBeginDrag borrows the shared drag
 * object, hides the card's own face and blocks other input; OnDrag moves the object and previews
 * the slot; EndDrag reports a drop and undoes all of this. _cardBeingDragged is set exactly while
 * a drag runs, and the other methods use it to tell a drag from a tap.
 */
#include "ui/battle/cards/ability_card_draggable_controller.h"

#include "base/type.h"
#include "core/game_events_manager.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle/cards/ability_card_drag_object.h"
#include "ui/battle/cards/i_book_pages.h"
#include "ui/framework/widgets/display/ui_card.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {
namespace {

/// The dragged card's share of the screen.
constexpr Vec2 WideShare{0.1f, 0.25f};
// Used for every screen ratio other than 16:9. On a canvas 2000 units high the card is 370 high,
// against 500 with the wide share.
constexpr Vec2 NarrowShare{0.1f, 0.185f};

// Passed to PreviewEquipping in place of a position when no slot is to be previewed.
constexpr Vec3 NoPreview{0};
constexpr Vec3 OutOfSight{9999};

}  // namespace

void AbilityCardDraggableController::Describe(base::Type<AbilityCardDraggableController>& type)
{
    type.Base<AbilityCardButton>().Field("_DragObject", &AbilityCardDraggableController::_DragObject);
}

void AbilityCardDraggableController::Init(Ptr<ICard> iCardData, const Ref<IBookPages>& layoutController)
{
    Init(std::move(iCardData), CardMode::LOADOUT);
    _layoutController = layoutController;
}

void AbilityCardDraggableController::OnCardUpdate(Ptr<ICard> card)
{
    AbilityCardButton::OnCardUpdate(card);
    if (_layoutController)
        _layoutController->OnAbilityUpdated(card->Id(), card, true);
}

void AbilityCardDraggableController::ShowCardPopup()
{
    AbilityCardButton::ShowCardPopup();
    if (_layoutController)
        _layoutController->OnAbilityUpdated(_iCardData->Id(), _iCardData, false);
}

void AbilityCardDraggableController::SetAbilityEquipped(bool isEquipped)
{
    if (_uiCardView && _uiCardView->EquippedContainer)
        _uiCardView->EquippedContainer->SetActive(isEquipped);
}

bool AbilityCardDraggableController::IsEquipped() const
{
    // The visible marker is itself the record of being equipped. A card without a view or marker
    // counts as not equipped.
    return _uiCardView && _uiCardView->EquippedContainer && _uiCardView->EquippedContainer->IsActiveSelf();
}

void AbilityCardDraggableController::ReportHeld(bool held)
{
    if (_layoutController)
        _layoutController->OnAbilityButtonHeld(held, this);
}

void AbilityCardDraggableController::OnButtonPointerDown()
{
    // The base would ignore this press silently, but the hold below must not be reported either.
    if (!_allowInput)
        return;
    AbilityCardButton::OnButtonPointerDown();
    ReportHeld(true);
}

void AbilityCardDraggableController::OnButtonPointerUp()
{
    if (!_allowInput || !_buttonDown)
        return;
    _buttonDown = false;
    // The base version is not called, because it would open the popup even at the end of a drag.
    if (!_cardBeingDragged && _pointerIn)
        ShowCardPopup();
    ReportHeld(false);
}

void AbilityCardDraggableController::OnButtonPointerExit()
{
    _pointerIn = false;
    // During a drag the finger is expected to leave the card, so the hold lasts until EndDrag
    // reports its end.
    if (!_cardBeingDragged && !WindowsManager::Instance()->BlockingInput())
        ReportHeld(false);
}

void AbilityCardDraggableController::OnBeginDrag(const PointerEvent&)
{
    if (!CanBeDragged() || _cardBeingDragged)
        return;
    GameEventsManager::Instance()->BroadcastMessage(ON_CARD_DRAGGED);
    _startParent = Object()->Parent();
    _startPosition = Object()->Position();
    // This may clone _DragObject, so it runs before the face is moved out of sight.
    SetUpDragObject();
    _DragObject->ToggleVisibility(false);
    // EndDrag has to lift this block with the same owner, whichever way the drag ends.
    WindowsManager::Instance()->ToggleInputBlock(this, true);
}

void AbilityCardDraggableController::SetUpDragObject()
{
    // A reference to the static member, so that an object made here is found by the other cards
    // too.
    Ref<AbilityCardDragObject>& shared = AbilityCardDraggableInstance::DragObject;
    if (!shared)
        shared = Instantiate(_DragObject);
    _cardBeingDragged = shared;

    const Ref<WindowsManager> windows = WindowsManager::Instance();
    windows->AddToCanvas(shared->Object(), UILayer::SCREEN);
    _draggableRectangle = RectTransform::Of(shared);
    _draggableRectangle->SetAnchors(
        {0, 0}, windows->GetScreenRatio() == ScreenRatio::RATIO_16_9 ? WideShare : NarrowShare);
    // With no extra size the rectangle spans just its anchors, which are fractions of the canvas
    // it was added to above.
    _draggableRectangle->SetSizeDelta({0, 0});
    shared->Init(this);
}

void AbilityCardDraggableController::OnDrag(const PointerEvent& pointer)
{
    // Drag events can still arrive for a drag that OnBeginDrag refused.
    if (!_allowInput || !_cardBeingDragged)
        return;
    const Ref<SceneObject> dragged = _cardBeingDragged->Object();
    dragged->SetPosition(WindowsManager::Instance()->ScreenToUIPoint({pointer.Position, 0}));
    if (!_layoutController)
        return;
    const bool isNear = IsNearTray();
    _cardBeingDragged->ShowAsButton(isNear);
    _layoutController->PreviewEquipping(isNear ? dragged->Position() : NoPreview);
}

bool AbilityCardDraggableController::IsNearTray() const
{
    // Measures from the middle of the card's lower edge: an area with x -50, y -80 and width 100
    // gives the local point (0, -80). The caller has already checked _layoutController.
    const engine::Rect& area = _draggableRectangle->Area();
    const Vec3 bottom = _draggableRectangle->Object()->TransformPoint({area.Center().x, area.y, 0});
    return _layoutController->IsPositionNearTray(bottom);
}

void AbilityCardDraggableController::OnEndDrag(const PointerEvent&)
{
    // Asked again at the end: if input was switched off or the card became equipped meanwhile, the
    // drag ends without a drop.
    if (_cardBeingDragged)
        EndDrag(CanBeDragged());
}

/// A hidden card hears no release, and would leave all input blocked.
void AbilityCardDraggableController::OnDisabled()
{
    AbilityCardButton::OnDisabled();
    if (_cardBeingDragged && WindowsManager::Instance())
        EndDrag(false);
}

void AbilityCardDraggableController::EndDrag(bool drop)
{
    if (_layoutController) {
        _layoutController->PreviewEquipping(NoPreview);
        // The drop needs the object's position, so it is reported before CleanDragObject lets go
        // of it and moves it away.
        if (drop)
            _layoutController->OnCardReleased(Object(), _cardBeingDragged->Object()->Position(), _iCardData);
    }
    _DragObject->ToggleVisibility(true);
    CleanDragObject();
    GameEventsManager::Instance()->BroadcastMessage(ON_CARD_RELEASED);
    WindowsManager::Instance()->ToggleInputBlock(this, false);
    ReportHeld(false);
}

void AbilityCardDraggableController::CleanDragObject()
{
    // Cleared first, so a later end or disable event finds no drag to finish.
    const Ref<AbilityCardDragObject> dragged = std::exchange(_cardBeingDragged, nullptr);
    dragged->StopTrails();
    // Under an inactive parent the shared object would be inactive too, so then it stays on the
    // canvas.
    if (_startParent && _startParent->IsActiveInHierarchy())
        dragged->Object()->SetParent(_startParent, KeepPose::Local);
    dragged->Object()->SetPosition(OutOfSight);
}

}  // namespace UI
