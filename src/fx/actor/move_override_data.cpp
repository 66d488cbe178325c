#include "fx/actor/move_override_data.h"

#include "base/type.h"

void MoveOverrideData::Describe(base::Type<MoveOverrideData>& type)
{
    type.Field("OldMoveState", &MoveOverrideData::OldMoveState)
        .Field("NewMoveState", &MoveOverrideData::NewMoveState)
        .Field("ChanceToOverride", &MoveOverrideData::ChanceToOverride)
        .Field("OverrideAnims", &MoveOverrideData::OverrideAnims)
        .Field("OptionalAnimOverride", &MoveOverrideData::OptionalAnimOverride)
        .Field("OldMoveStateIndex", &MoveOverrideData::OldMoveStateIndex);
}
