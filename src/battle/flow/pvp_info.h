#pragma once

#include "client/services/pvp_records.h"

/// How things stood before a match, for the screen that follows it; also known as `PVPMode::PVPInfo`.
struct PVPInfo {
    Ptr<PlayerInfo> OldOpponentInfo;
    int OldUserTrophiesCount = 0;
    int OldUserEssenceCount = 0;
};
