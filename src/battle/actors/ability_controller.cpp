#include "battle/actors/ability_controller.h"

#include "base/not_built.h"

Ref<AbilityController> AbilityController::GetAbilityController(std::string_view id)
{
    NOT_BUILT();
    return {};
}

List<Ptr<QEL::Client::Gamedata::PropertyData>> AbilityController::GetAllPropertyData() const
{
    NOT_BUILT();
    return {};
}
