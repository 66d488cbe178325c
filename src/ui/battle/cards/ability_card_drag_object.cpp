/*
 * Shows the dragged card in two forms, a card and a tray button, of which one is visible at a time
 * through the opacity of its group. Each form's widget is created when first needed and then
 * refilled, because one object serves many drags. Init starts a drag as a card, and ShowAsButton
 * switches forms while the finger moves, with a swap effect and a new trail.
 */
#include "ui/battle/cards/ability_card_drag_object.h"

#include "base/type.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "progression/tutorial/ftue_component.h"
#include "ui/battle/cards/ability_button_view.h"
#include "ui/battle/cards/ability_card_draggable_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {
namespace {

constexpr Vec2 OutOfSight{9999};

/// A widget that fills its parent and is only to be looked at: neither the player nor the tutorial can point at it.
template<class Widget>
Ref<Widget> CreateLikeness(std::string_view path, const Ref<SceneObject>& parent)
{
    const Ref<SceneObject> object = engine::Clone(UIManager::LoadPrefab(path, false));
    // The anchor is disabled while the clone is still outside the scene, so it never enters
    // enabled.
    if (const Ref<FtueComponent> anchor = object->GetComponent<FtueComponent>())
        anchor->SetEnabled(false);
    object->EnterScene(parent);
    // Anchors at opposite corners with zero offsets give the widget exactly its parent's
    // rectangle: in a parent of 200 by 300 it measures 200 by 300.
    RectTransform::Of(object)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(object)->SetOffsets({0, 0}, {0, 0});
    const Ref<Widget> widget = object->GetComponent<Widget>();
    widget->AllowInput(false);
    return widget;
}

}  // namespace

void AbilityCardDragObject::Describe(base::Type<AbilityCardDragObject>& type)
{
    type.Base<Component>()
        .Field("_CardCanvasGroup", &AbilityCardDragObject::_CardCanvasGroup)
        .Field("_ButtonCanvasGroup", &AbilityCardDragObject::_ButtonCanvasGroup)
        .Field("_ButtonArea", &AbilityCardDragObject::_ButtonArea)
        .OptionalField("_CardDragFX", &AbilityCardDragObject::_CardDragFX)
        .OptionalField("_CardSwapFX", &AbilityCardDragObject::_CardSwapFX)
        .OptionalField("_ButtonDragFX", &AbilityCardDragObject::_ButtonDragFX);
}

void AbilityCardDragObject::OnCreated()
{
    _rectangle = RectTransform::Of(this);
}

void AbilityCardDragObject::Init(const Ref<AbilityCardDraggableController>& controller)
{
    _controller = controller;
    if (!_cardView)
        CreateCardView();
    _cardView->Init(controller->GetCardData(), CardMode::LOADOUT);
    _CardCanvasGroup->BlocksHits = false;
    // The previous drag may have ended as a button. ShowForm resets that without a swap effect,
    // and it has to precede the trail, which is chosen by _isButton.
    ShowForm(false);
    PlayDragParticle();
}

void AbilityCardDragObject::CreateCardView()
{
    // This is a copy of a card of the book, and came with that card's face.
    const Ref<SceneObject> group = _CardCanvasGroup->Object();
    if (group->ChildCount() > 0)
        group->Child(0)->SetActive(false);
    _cardView = CreateLikeness<AbilityCardView>(AbilityCardView::Template, group);
}

void AbilityCardDragObject::CreateButtonView()
{
    _buttonView = CreateLikeness<AbilityButtonView>("UI/7.0_Abilities/AbilityTrayButton", _ButtonArea);
}

void AbilityCardDragObject::ShowAsButton(bool asButton)
{
    // OnDrag calls this for every move of the finger, so only a real change may pass, or the swap
    // effect would start over each time.
    if (asButton == _isButton)
        return;
    if (asButton)
        SwapToButton();
    else
        SwapToCard();
}

void AbilityCardDragObject::SwapToButton()
{
    if (!_buttonView)
        CreateButtonView();
    // Filled on every swap, since the widget may still show the card of an earlier drag. The way
    // back needs no such step, as Init has already filled the card form.
    _buttonView->Init(_controller->GetCardData(), CardMode::LOADOUT);
    ShowForm(true);
    PlaySwapParticle();
}

void AbilityCardDragObject::SwapToCard()
{
    ShowForm(false);
    PlaySwapParticle();
}

void AbilityCardDragObject::ShowForm(bool asButton)
{
    _isButton = asButton;
    _CardCanvasGroup->Alpha = asButton ? 0 : 1;
    _ButtonCanvasGroup->Alpha = asButton ? 1 : 0;
}

void AbilityCardDragObject::ToggleVisibility(bool on)
{
    // The rectangle is found in OnCreated; before that the call does nothing.
    if (_rectangle)
        _rectangle->SetAnchoredPosition(on ? Vec2(0) : OutOfSight);
}

void AbilityCardDragObject::PlayDragParticle()
{
    // Both trails are stopped because the form may have changed since the last one was started.
    StopTrails();
    PlayEC(_isButton ? _ButtonDragFX : _CardDragFX);
}

void AbilityCardDragObject::PlaySwapParticle()
{
    PlayEC(_CardSwapFX);
    PlayDragParticle();
}

void AbilityCardDragObject::StopTrails()
{
    StopEC(_CardDragFX);
    StopEC(_ButtonDragFX);
}

void AbilityCardDragObject::PlayEC(const Ref<FXUIController>& effect)
{
    if (effect)
        effect->PlayEC();
}

void AbilityCardDragObject::StopEC(const Ref<FXUIController>& effect)
{
    if (effect)
        effect->StopEC();
}

}  // namespace UI
