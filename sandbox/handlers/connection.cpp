#include "sandbox/route.h"

namespace sandbox {
namespace {

const Route Routes[] = {
    {"/user/heartbeat", [](Call& call) { call.AttachStat(); }},
    {"/user/ack", [](Call& call) { call.Acknowledge(call["_msg_id_"].AsString()); }},
    // A client also reports its way back to the title screen, when it may have no token. Nothing is kept.
    {"/analytics", [](Call&) {}, Access::Anyone},
};

}  // namespace
}  // namespace sandbox
