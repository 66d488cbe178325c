#pragma once

namespace QEL::Client::Model {

/// A pool of energy that refills with the server's clock. The answers move on, so a countdown may keep one.
class EnergyInfo {
public:
    EnergyInfo() = default;
    /// `recover` is the server time at which the pool is full; `extra` is held on top of the pool.
    EnergyInfo(double recover, int max, int extra);

    /// Seconds until the pool is full; negative once it is.
    double TimeLeft() const;
    /// Seconds that one point takes.
    double RecoverSeconds() const;
    /// What has refilled, without the extra: from 0 to the cap, however the server's clock stands.
    int FreeEnergyAvailable() const;
    int EnergyLeft() const { return FreeEnergyAvailable() + _extra; }
    double GetTimeForNextEnergyPoint() const;
    int MaxEnergy() const { return _max; }

private:
    double _recover = 0;
    int _max = 0;
    int _extra = 0;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::EnergyInfo;
