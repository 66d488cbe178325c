/*
 * Answers the "OnMoveFXEvent" broadcast by swapping the model in the object's IEvolutionView. Edit
 * mode leaves the model alone.
 */
#include "fx/listeners/fx_evo_listener.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"

void FXEvoListener::Describe(base::Type<FXEvoListener>& type)
{
    type.Base<Component>().Method("OnMoveFXEvent", &FXEvoListener::OnMoveFXEvent);
}

void FXEvoListener::OnMoveFXEvent()
{
    if (const Ref<IEvolutionView> view = GetComponent<IEvolutionView>(); view && !FXGlobals::editMode)
        view->SwapCurrentModelWithNext();
}
