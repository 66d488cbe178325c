/*
 * Writes one look, made of desaturation, brightness and tint, to every registered picture.
 * Changing a value only changes a field; `Tick` compares the wanted look with the last applied one
 * and calls `UpdateMaterial` when they differ. `ForceUpdate` clears the applied look, so the next
 * `Tick` writes it again even if no value changed.
 */
#include "ui/framework/widgets/display/ui_material_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

void UIMaterialController::Describe(base::Type<UIMaterialController>& type)
{
    type.Base<Component>()
        .Field("desaturation", &UIMaterialController::_desaturation)
        .Field("brightness", &UIMaterialController::brightness)
        .Field("tint", &UIMaterialController::tint);
}

// Goes by the object, so any graphic that shares its object with a text is left out too.
bool UIMaterialController::SkipComponent(const Ref<SceneObject>& object)
{
    return object->GetComponent<engine::Text>() != nullptr;
}

UIMaterialController::Graphics UIMaterialController::CollectGraphics(const Ref<SceneObject>& root)
{
    Graphics graphics = root->GetComponentsInChildren<engine::Graphic>(IncludeInactive);
    graphics.RemoveAll([](const Ref<engine::Graphic>& graphic) { return SkipComponent(graphic->Object()); });
    return graphics;
}

void UIMaterialController::OnStarted()
{
    RegisterCanvasRenderers(CollectGraphics(Object()));
    UpdateMaterial();
}

void UIMaterialController::Tick()
{
    // An empty `_applied` equals no look, which is how `ForceUpdate` works. If brightness goes
    // from 0 to 0.5, one frame writes it, and after that the two are equal again.
    if (_applied != WantedLook())
        UpdateMaterial();
}

void UIMaterialController::RegisterCanvasRenderers(const Graphics& graphics)
{
    // A connector's pictures may already have been collected by the controller itself, so each is
    // listed only once.
    for (const Ref<engine::Graphic>& graphic : graphics)
        _canvasRenderers.AddUnique(graphic);
    // The look may be unchanged, but the new pictures have not received it yet.
    ForceUpdate();
}

void UIMaterialController::UnRegisterCanvasRenderers(const Graphics& graphics)
{
    // A removed picture keeps the values last written to it.
    for (const Ref<engine::Graphic>& graphic : graphics)
        _canvasRenderers.Remove(graphic);
}

void UIMaterialController::UpdateMaterial()
{
    _applied = WantedLook();
    for (const Ref<engine::Graphic>& graphic : _canvasRenderers) {
        // References that have become null stay in the list and are passed over.
        if (!graphic)
            continue;
        graphic->Desaturation = _desaturation;
        graphic->Brightness = brightness;
        graphic->Tint = tint;
    }
}
