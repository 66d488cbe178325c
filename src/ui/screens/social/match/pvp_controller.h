#pragma once

#include "client/services/pvp_records.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

class PVPFindOpponentController;

/// The older way into a match: one button, which neither saves the cards nor notes the player's standing.
class PVPController : public WindowController {
public:
    static void Describe(base::Type<PVPController>& type);

    void OnFindMatch();

private:
    void OnMatchFound(const Ptr<MatchFoundResponse>& match);

    Ref<PVPFindOpponentController> _findWindow;
};

}  // namespace UI
