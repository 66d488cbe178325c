/*
 * Answers the questions of `PlatformHelper` with Android's own services. For the identifier it
 * picks a source text and passes it through `getMd5Hash`, so the result has the same form
 * whichever source was used.
 */
#include "app/device/android_helper.h"

#include "base/text.h"
#include "platform/digest.h"
#include "platform/services/activity.h"
#include "platform/services/android_system.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace {

std::string WifiHardwareAddress()
{
    const auto file = platform::TryReadFile("/sys/class/net/wlan0/address");
    // Stands in for an address that cannot be read, so that the digest still has an input.
    if (!file)
        return "00000000000000000000000000000000";
    // Keeps the first line without its colons: "02:00:5e" and a line break become "02005e".
    // Without a line break the whole text is taken.
    return base::Replace(file->substr(0, file->find('\n')), ":", "");
}

}  // namespace

int AndroidHelper::getSDKInt()
{
    return platform::AndroidSystem::SdkLevel();
}

std::string AndroidHelper::generateDeviceUniqueIdentifier(bool oldBehavior)
{
    const std::string secureId = oldBehavior ? "" : platform::AndroidSystem::SecureId();
    return getMd5Hash(secureId.empty() ? WifiHardwareAddress() : secureId);
}

std::string AndroidHelper::getMd5Hash(std::string_view input)
{
    return input.empty() ? "" : platform::Md5Hex(input);
}

std::uint64_t AndroidHelper::GetFreeDiskspace() const
{
    const auto storage = platform::AndroidSystem::StorageOf(platform::Folders::Data());
    // Blocks times their size gives bytes: 1,000 blocks of 4,096 are 4,096,000.
    return storage.BlockSize * storage.AvailableBlocks;
}

void AndroidHelper::ShowMessagePopup(const std::string& header, const std::string& body)
{
    platform::Activity::ShowMessage(header, body);
}
