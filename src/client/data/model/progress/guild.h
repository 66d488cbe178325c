/*
 * Holds a guild's summary as plain data, with the join rule stored as a number and read as an enum
 * through GuildType().
 */
#pragma once

#include <string>

#include "base/describe.h"

namespace QEL::Client::Model {

// Guild casts a wire number to this type, so the order counts: 0 is OPEN and 1 is ASK_TO_JOIN.
enum class GuildTypes { OPEN, ASK_TO_JOIN };
DESCRIBE_ENUM(GuildTypes, OPEN, ASK_TO_JOIN);

/// A member's role; 0 for none.
enum class GuildUserStatus { LEADER = 1, CO_LEADER, ELDER, MEMBER };
// These names become part of the localisation keys for roles.
DESCRIBE_ENUM(GuildUserStatus, LEADER, CO_LEADER, ELDER, MEMBER);

/// The summary of a guild.
struct Guild {
    static void Describe(base::Type<Guild>& type);

    // The cast checks no range; a number without an enumerator passes through unchanged.
    GuildTypes GuildType() const { return static_cast<GuildTypes>(_guildType); }

    std::string ID;
    std::string Trophies;
    std::string LeaderNickname;
    int _guildType = 0;
    int MaxUsers = 0;
    int TotalUsers = 0;
    std::string Message;
    std::string Icon;
    std::string Region;
    int MinPoints = 0;
    int OnlineUsers = 0;
    int GlobalPosition = 0;
};

namespace GuildsHelper {

std::string GetLocalizedGuildUserStatus(GuildUserStatus status);

}

}  // namespace QEL::Client::Model

namespace GuildsHelper = QEL::Client::Model::GuildsHelper;
using QEL::Client::Model::Guild;
using QEL::Client::Model::GuildTypes;
using QEL::Client::Model::GuildUserStatus;
