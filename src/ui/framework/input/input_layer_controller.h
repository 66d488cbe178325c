/*
 * Each pointer event that reaches the component is turned into a pointer to the listener method of
 * the same name. Iterate then calls that method on the listeners in the list. All five events
 * share that one walk, so order and treatment of empty references are the same for each.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace QEL::Stavik::UI {

/// Passes the presses and drags on its object on to any number of listeners, in the order they were added.
class InputLayerController : public Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    // The bodies are empty, so a listener overrides just the events it needs.
    class IInputLayerListener {
    public:
        virtual ~IInputLayerListener() = default;
        virtual void OnPointerDown(const PointerEvent&) {}
        virtual void OnPointerUp(const PointerEvent&) {}
        virtual void OnBeginDrag(const PointerEvent&) {}
        virtual void OnDrag(const PointerEvent&) {}
        virtual void OnEndDrag(const PointerEvent&) {}
    };

    /// One that is added twice hears everything twice.
    void AddListener(const Ref<IInputLayerListener>& listener) { _inputListeners.Add(listener); }
    void RemoveListener(const Ref<IInputLayerListener>& listener) { _inputListeners.Remove(listener); }

    // A call through a pointer to a virtual method still runs the listener's own override.
    void OnPointerDown(const PointerEvent& pointer) override { Iterate(&IInputLayerListener::OnPointerDown, pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Iterate(&IInputLayerListener::OnPointerUp, pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { Iterate(&IInputLayerListener::OnBeginDrag, pointer); }
    void OnDrag(const PointerEvent& pointer) override { Iterate(&IInputLayerListener::OnDrag, pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { Iterate(&IInputLayerListener::OnEndDrag, pointer); }

private:
    // A listener added by a handler hears nothing until the next event.
    void Iterate(void (IInputLayerListener::*handler)(const PointerEvent&), const PointerEvent& pointer);

    List<Ref<IInputLayerListener>> _inputListeners;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::InputLayerController;
