#include "base/not_built.h"
#include "sandbox/event_weeks.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

void EventBattle(Call&)
{
    NOT_BUILT();
}

const Route Routes[] = {
    {"/events/list", [](Call& call) { return Json::Object({{"events", EventWeeks(call)}}); }},
    {"/events/match/request", EventBattle},
    {"/events/match/complete", EventBattle},
    {"/events/leaderboard/current", EventBattle},
};

}  // namespace
}  // namespace sandbox
