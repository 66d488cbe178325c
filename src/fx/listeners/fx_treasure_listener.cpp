/*
 * Exposes TriggerAnimation, which turns "TreasureAnimation" into "ShowTreasure".
 */
#include "fx/listeners/fx_treasure_listener.h"

#include "base/type.h"

void FXTreasureListener::Describe(base::Type<FXTreasureListener>& type)
{
    type.Base<Component>().Method("TriggerAnimation", &FXTreasureListener::TriggerAnimation);
}
