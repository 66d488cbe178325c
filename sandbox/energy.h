#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// One of the caller's two pools of energy. The statistics hold only the time at which a pool will be full again.
class Energy {
public:
    static Energy ForCampaign(Call& call) { return {call, "pve"}; }
    static Energy ForArena(Call& call) { return {call, "pvp"}; }

    /// Refuses the request when there is too little.
    void Spend(int points);
    /// What the pool cannot hold is kept on top of it.
    void Add(int points);
    int Capacity() const;

private:
    Energy(Call& call, std::string_view pool);

    int64_t SecondsToFull() const;
    int Missing() const;

    Json& _stat;
    std::string _pool;
    std::string _fullAtKey;
    std::string _extraKey;
    int64_t _now;
    int _secondsPerPoint;
};

}  // namespace sandbox
