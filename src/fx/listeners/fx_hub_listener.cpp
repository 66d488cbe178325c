/*
 * Exposes FadeToLoading by name, which forwards "FXFadeToLoading" to the object.
 */
#include "fx/listeners/fx_hub_listener.h"

#include "base/type.h"

void FXHubListener::Describe(base::Type<FXHubListener>& type)
{
    type.Base<Component>().Method("FadeToLoading", &FXHubListener::FadeToLoading);
}
