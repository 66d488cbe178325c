#pragma once

#include "engine/scene/singleton.h"

/// Small services of the device.
class PlatformHelper : public Singleton<PlatformHelper> {
public:
    static void Initialize();

    /// New at every start, so it names one run of the game rather than the device.
    const std::string& DeviceID() const { return _deviceID; }

private:
    std::string _deviceID;
};
