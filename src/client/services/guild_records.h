#pragma once

#include <optional>

#include "base/list.h"
#include "client/data/model/progress/guild.h"

namespace QEL::Client::Service {

/// Which guilds to find. An empty text or a 0 rules nothing out.
struct SearchGuildQuery {
    static void Describe(base::Type<SearchGuildQuery>& type);

    std::string ID;
    /// Any, when it is not set; a set empty text is "any" as well.
    std::optional<std::string> Region;
    int MinMembers = 0;
    int MaxMembers = 0;
    int MinPoints = 0;
    bool CanJoin = true;
};

/// A guild, and how it is doing.
struct GuildInfoResponse {
    static void Describe(base::Type<GuildInfoResponse>& type);

    Ptr<Model::Guild> Guild;
    int GlobalPosition = 0;
    int OnlineCount = 0;
};

struct GuildSearchResponse {
    static void Describe(base::Type<GuildSearchResponse>& type);

    List<Ptr<Model::Guild>> Guilds;
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::GuildInfoResponse;
using QEL::Client::Service::GuildSearchResponse;
using QEL::Client::Service::SearchGuildQuery;
