/*
 * Lets one input module a frame turn touches into events for scene objects. Enabled modules enter
 * a shared list, from which a frame step picks the active one; a plain module stands in while the
 * list is empty. A module keeps one record per pointer id. `UpdatedPointer` must refresh its
 * position, delta and hit first, because press, move, drag and release take them from the record
 * and send their events through `SendTo`. The wheel bypasses the modules and goes from a hit test
 * straight to its handler.
 */
#include "engine/input/pointer_input_module.h"

#include "engine/input/hit_tester.h"
#include "engine/input/pointer_routing.h"
#include "engine/scene/frame.h"
#include "platform/device/screen.h"

namespace engine {
namespace {

constexpr float MultiClickSeconds = 0.3f;
/// Ten pixels on a screen of 720 lines.
constexpr float DragThresholdInScreenHeights = 1.0f / 72;

List<Ref<PointerInputModule>> enabledModules;
Ref<PointerInputModule> activeModule;
Ptr<PointerInputModule> plainModule;

void ChooseModule()
{
    // The list keeps the order of enabling, so the earliest enabled wins among the willing. When
    // none is willing, the active one stays.
    const Ref<PointerInputModule> willing = enabledModules.Find([](const Ref<PointerInputModule>& module) {
        return module->IsModuleSupported() && module->ShouldActivateModule();
    });
    if (!willing || willing == activeModule)
        return;
    // The new module is in place before the old one hears of it, so an `OnDisabled` during that
    // call does not deactivate the old one twice.
    if (const Ref<PointerInputModule> previous = std::exchange(activeModule, willing))
        previous->DeactivateModule();
}

void RunModules()
{
    for (const Ref<PointerInputModule>& module : enabledModules)
        module->UpdateModule();
    ChooseModule();
    // With modules enabled but none active, nobody processes the input; the plain one steps in for
    // an empty list alone.
    if (activeModule) {
        activeModule->Process();
    } else if (enabledModules.IsEmpty()) {
        if (!plainModule)
            plainModule = New<PointerInputModule>();
        plainModule->Process();
    }
}

void RouteWheel()
{
    if (Input::WheelSteps() == 0)
        return;
    const Ref<SceneObject> hit = HitTester::TopHit(Input::MousePosition()).Object;
    SendTo(FindHandler<IWheelHandler>(hit), &IWheelHandler::OnWheel, Input::WheelSteps());
}

const FrameStep ModulesStep{Phase::Input, "pointer events", RunModules};
const FrameStep WheelStep{Phase::Input, "wheel events", RouteWheel};
const ShutdownStep ResetStep{[] { plainModule = {}; }};

void MoveOnto(PointerEvent& pointer, Ref<SceneObject> target)
{
    // The chain runs from the target up to its root. On a move between two buttons of one panel,
    // the first gets an exit and the second an enter; the panel is in both chains and hears
    // nothing.
    List<Ref<SceneObject>> now;
    for (; target; target = target->Parent())
        now.Add(target);
    const List<Ref<SceneObject>> before = std::exchange(pointer.Entered, now);
    for (const Ref<SceneObject>& object : before) {
        if (!now.Contains(object))
            SendTo(object, &IHoverHandler::OnPointerExit, pointer);
    }
    for (const Ref<SceneObject>& object : now) {
        if (!before.Contains(object))
            SendTo(object, &IHoverHandler::OnPointerEnter, pointer);
    }
}

void CountClick(PointerEvent& pointer, const Ref<SceneObject>& pressed)
{
    const float now = Time::Unscaled();
    if (pressed != pointer.LastPressed)
        pointer.ClickCount = 0;
    else
        pointer.ClickCount = now - pointer.ClickTime < MultiClickSeconds ? pointer.ClickCount + 1 : 1;
    pointer.ClickTime = now;
    pointer.LastPressed = pressed;
}

// `Dragged` stays, because both callers still send drag events to it afterwards.
void ForgetPress(PointerEvent& pointer)
{
    pointer.EligibleForClick = false;
    pointer.Pressed = {};
    pointer.RawPressed = {};
}

/// The pressed object is left first, so that one which acts on a release over itself takes a scroll for no tap.
void YieldPressToDrag(PointerEvent& pointer)
{
    MoveOnto(pointer, pointer.Dragged);
    SendTo(pointer.Pressed, &IPressHandler::OnPointerUp, pointer);
    ForgetPress(pointer);
}

}  // namespace

float PointerInputModule::DragThreshold()
{
    return static_cast<float>(platform::Screen::Height()) * DragThresholdInScreenHeights;
}

std::string PointerInputModule::ToString() const
{
    std::string text;
    for (const auto& [id, pointer] : _pointers)
        text += pointer->ToString() + '\n';
    return text;
}

void PointerInputModule::Process()
{
    for (const Touch& touch : Input::Touches()) {
        // Holding the record here keeps it alive past `RemovePointer`, and when a handler clears
        // the map during an event.
        const Ptr<PointerEvent> pointer = TouchPointer(touch);
        if (touch.Phase == TouchPhase::Began)
            ProcessPress(*pointer);
        if (touch.IsOver()) {
            ProcessRelease(*pointer);
            RemovePointer(*pointer);
        } else {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        }
    }
}

void PointerInputModule::OnEnabled()
{
    enabledModules.AddUnique(this);
}

void PointerInputModule::OnDisabled()
{
    enabledModules.Remove(this);
    if (activeModule == this)
        std::exchange(activeModule, {})->DeactivateModule();
}

Ptr<PointerEvent> PointerInputModule::TouchPointer(const Touch& touch)
{
    const Ptr<PointerEvent> pointer = UpdatedPointer(touch.FingerId, touch.Position);
    // Without a hit, the release finds no object to click or to drop on.
    if (touch.Phase == TouchPhase::Cancelled)
        pointer->CurrentHit = {};
    return pointer;
}

Ptr<PointerEvent> PointerInputModule::MousePointer()
{
    return UpdatedPointer(MouseId, Input::MousePosition());
}

Ptr<PointerEvent> PointerInputModule::UpdatedPointer(int id, Vec2 position)
{
    Ptr<PointerEvent>& pointer = _pointers[id];
    if (!pointer) {
        pointer = New<PointerEvent>();
        pointer->PointerId = id;
        // A new record starts where the pointer is, so its first delta is zero and not a leap from
        // the origin.
        pointer->Position = position;
    }
    pointer->Delta = position - pointer->Position;
    pointer->Position = position;
    pointer->CurrentHit = HitTester::TopHit(position);
    return pointer;
}

void PointerInputModule::RemovePointer(const PointerEvent& pointer)
{
    _pointers.Remove(pointer.PointerId);
}

void PointerInputModule::ClearSelection()
{
    // The map is emptied first, so a handler that adds or removes records does not disturb the
    // loop. A finger that is still down gets a new record at the next `Process`, with nothing
    // pressed or dragged.
    for (const auto& [id, pointer] : std::exchange(_pointers, {})) {
        pointer->CurrentHit = {};
        ProcessRelease(*pointer);
    }
    SetSelectedObject({});
}

void PointerInputModule::ProcessPress(PointerEvent& pointer)
{
    const Ref<SceneObject> hit = pointer.CurrentHit.Object;
    pointer.EligibleForClick = true;
    pointer.Delta = {};
    pointer.Dragging = false;
    pointer.UseDragThreshold = true;
    pointer.PressPosition = pointer.Position;
    pointer.PressHit = pointer.CurrentHit;
    if (SelectedObject() && !(hit && hit->IsChildOf(SelectedObject())))
        SetSelectedObject({});
    MoveOnto(pointer, hit);

    // The nearest press handler wins, and a click handler is sought when there is none. A button
    // that handles presses thus keeps clicks from a panel around it, as the release compares the
    // nearest click handler with `Pressed`.
    Ref<SceneObject> pressed = FindHandler<IPressHandler>(hit);
    if (pressed)
        SendTo(pressed, &IPressHandler::OnPointerDown, pointer);
    else
        pressed = FindHandler<IClickHandler>(hit);
    CountClick(pointer, pressed);
    pointer.Pressed = pressed;
    pointer.RawPressed = hit;

    // Looked up apart from the press, so a press on a button can also drag the list around it.
    pointer.Dragged = FindHandler<IDragHandler>(hit);
    SendTo(pointer.Dragged, &IDragHandler::OnPotentialDrag, pointer);
}

void PointerInputModule::ProcessRelease(PointerEvent& pointer)
{
    const Ref<SceneObject> hit = pointer.CurrentHit.Object;
    SendTo(pointer.Pressed, &IPressHandler::OnPointerUp, pointer);
    if (pointer.EligibleForClick && pointer.Pressed && pointer.Pressed == FindHandler<IClickHandler>(hit))
        SendTo(pointer.Pressed, &IClickHandler::OnPointerClick, pointer);
    else if (pointer.Dragged)
        SendTo(FindHandler<IDropHandler>(hit), &IDropHandler::OnDrop, pointer);
    ForgetPress(pointer);

    pointer.Dragging = false;
    SendTo(pointer.Dragged, &IDragHandler::OnEndDrag, pointer);
    pointer.Dragged = {};
    MoveOnto(pointer, {});
}

void PointerInputModule::ProcessMove(PointerEvent& pointer)
{
    MoveOnto(pointer, pointer.CurrentHit.Object);
}

void PointerInputModule::ProcessDrag(PointerEvent& pointer)
{
    if (!pointer.Dragged || pointer.Delta == Vec2())
        return;
    if (!pointer.Dragging) {
        // The distance counts from the press, not from the last frame: with a threshold of 10
        // pixels, 9 do nothing and 10 begin the drag. Once begun, coming back closer does not end
        // it.
        if (pointer.UseDragThreshold && Distance(pointer.Position, pointer.PressPosition) < DragThreshold())
            return;
        SendTo(pointer.Dragged, &IDragHandler::OnBeginDrag, pointer);
        pointer.Dragging = true;
        // An object that takes both the press and the drag keeps its press until the release.
        if (pointer.Pressed != pointer.Dragged)
            YieldPressToDrag(pointer);
    }
    SendTo(pointer.Dragged, &IDragHandler::OnDrag, pointer);
}

}  // namespace engine
