#include "base/not_built.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

Json Achievements(Call&)
{
    NOT_BUILT();
    return Json::Object({{"achievements", Json::Array()}, {"quests", Json::Array()}});
}

void Claim(Call&)
{
    NOT_BUILT();
}

const Route Routes[] = {
    {"/achievements", Achievements},
    {"/achievements/claim", Claim},
};

}  // namespace
}  // namespace sandbox
