#include "app/setup.h"

#include "engine/scene/frame.h"

namespace {

const engine::ShutdownStep ResetSwitches{[] {
    Setup::ForceHTTP = false;
    Setup::ForceSocketIO = false;
    Setup::ServerDebugSlowAndErrorsEnabled = false;
    Setup::AttributionReady = false;
}};

}  // namespace
