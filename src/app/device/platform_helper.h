#pragma once

#include "engine/scene/singleton.h"

#include <limits>

/// Small services of the device. This base class stands for one without limits or native dialogs.
class PlatformHelper : public Singleton<PlatformHelper> {
public:
    static void Initialize();

    /// New at every start, so it names one run of the game rather than the device.
    const std::string& DeviceID() const { return _deviceID; }
    /// Tells the player how much is missing when there is no room for so many bytes and a margin.
    bool DoWeHaveEnoughDiskSpace(std::uint64_t spaceRequired);

    /// In bytes.
    virtual std::uint64_t GetFreeDiskspace() const { return std::numeric_limits<std::uint64_t>::max(); }
    virtual void ShowMessagePopup(const std::string& /*header*/, const std::string& /*body*/) {}
    virtual void UpdateDeviceUniqueId() {}

protected:
    void OnCreated() override { Object()->KeepAcrossScenes(); }

    std::string _deviceID;
};
