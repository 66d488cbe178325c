/*
 * Collects the pictures on and below its object once, at its start, and registers them with the
 * controller found through its parents until it is destroyed.
 */
#include "ui/framework/widgets/display/ui_material_connector.h"

#include "base/log.h"
#include "base/type.h"

REGISTER_TYPE(UIMaterialConnector);

void UIMaterialConnector::OnStarted()
{
    _canvasRenderers = UIMaterialController::CollectGraphics(Object());
    if (_canvasRenderers.IsEmpty())
        base::LogWarning("_canvasRenderers.Count == 0");
    // The pictures must be collected first, because this hands over the list as it is now.
    RegisterSelf();
    if (!_controller)
        base::LogWarning("controller == null");
}

void UIMaterialConnector::RegisterSelf()
{
    // Replaces the remembered controller, so call `UnRegisterSelf` first if the former one is to
    // let go of the pictures.
    _controller = GetComponentInParent<UIMaterialController>();
    if (_controller)
        _controller->RegisterCanvasRenderers(_canvasRenderers);
}

void UIMaterialConnector::UnRegisterSelf()
{
    if (_controller)
        _controller->UnRegisterCanvasRenderers(_canvasRenderers);
}

void UIMaterialConnector::AskForUpdate()
{
    if (_controller)
        _controller->ForceUpdate();
}
