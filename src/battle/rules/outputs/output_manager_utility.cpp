#include "battle/rules/outputs/output_manager_utility.h"

#include "base/not_built.h"

namespace OutputManagerUtility {

auto FormatActionID(int uniqueOwnerIndex, std::string_view sourceType, std::string_view source, int activationCount,
    int primaryID, int secondaryID) -> std::string
{
    NOT_BUILT();
    return {};
}

auto FormatGroupIDFromActionID(std::string_view aid) -> std::string
{
    NOT_BUILT();
    return {};
}

auto ParsePrimaryID(std::string_view aid) -> int
{
    NOT_BUILT();
    return {};
}

auto ParseSecondaryID(std::string_view aid) -> int
{
    NOT_BUILT();
    return {};
}

}  // namespace OutputManagerUtility
