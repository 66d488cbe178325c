#include "battle/flow/level_info_list.h"

#include "base/not_built.h"

bool LevelInfoList::HasAdditiveScene(std::string_view lvl) const
{
    NOT_BUILT();
    return false;
}
