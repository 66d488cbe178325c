/*
 * Switches the post effects' camera request and keeps a running balance on the track: two events
 * that enable and one that disables add 1 to UIToggleCount.
 */
#include "fx/events/fx_toggle_ui_fx_camera_event.h"

#include "base/type.h"
#include "presentation/render/render_globals.h"

void FXToggleUIFXCameraEvent::Describe(base::Type<FXToggleUIFXCameraEvent>& type)
{
    type.Base<FXEvent>().Field("enable", &FXToggleUIFXCameraEvent::enable);
}

void FXToggleUIFXCameraEvent::StartEvent()
{
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance())
        globals->SetPfxOnUICamera(enable);
    if (const Ref<FXCameraModifierTrack> track = parentTrack.As<FXCameraModifierTrack>())
        track->UIToggleCount += enable ? 1 : -1;
}
