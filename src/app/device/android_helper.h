#pragma once

#include "app/device/platform_helper.h"

/// The device's services on Android.
class AndroidHelper : public PlatformHelper {
public:
    static int getSDKInt();
    /// A digest of the secure id; with `oldBehavior`, or without such an id, of the Wi-Fi hardware address.
    static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
    /// Empty for an empty input.
    static std::string getMd5Hash(std::string_view input);

    std::uint64_t GetFreeDiskspace() const override;
    /// The player cannot dismiss it.
    void ShowMessagePopup(const std::string& header, const std::string& body) override;
    void UpdateDeviceUniqueId() override { _deviceID = generateDeviceUniqueIdentifier(true); }
};
