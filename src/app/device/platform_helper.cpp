/*
 * Sets up the device helper on a named object and checks free storage before downloads. The sizes
 * come in as bytes, but are compared and shown in units of 1,048,576 bytes.
 */
#include "app/device/platform_helper.h"

#include "app/device/android_helper.h"
#include "base/format.h"
#include "client/data/localization/localize.h"
#include "platform/guid.h"

namespace {

constexpr auto ObjectName = "PlatformHelper";
constexpr std::uint64_t MarginBytes = 20'000'000;

std::uint64_t Megabytes(std::uint64_t bytes)
{
    return bytes >> 20;
}

}  // namespace

void PlatformHelper::Initialize()
{
    const Ref<SceneObject> found = SceneObject::Find(ObjectName);
    (found ? found : SceneObject::Create(ObjectName))->AddComponent<AndroidHelper>();
    // Comes after the component is added, because that is the instance it writes to.
    Instance()->_deviceID = platform::Guid::New().ToText();
}

bool PlatformHelper::DoWeHaveEnoughDiskSpace(std::uint64_t spaceRequired)
{
    const std::uint64_t free = Megabytes(GetFreeDiskspace());
    // The margin is added before rounding down: 100,000,000 bytes become 120,000,000 and then 114.
    // With 110 free, the message names 4.
    const std::uint64_t needed = Megabytes(spaceRequired + MarginBytes);
    if (free >= needed)
        return true;
    // The texts spell the second id this way.
    ShowMessagePopup(Localize("ID_BOOT_INSUFFICIENT_STORAGE_TITLE"),
        Format(Localize("ID_BOOT_INSUFFICENT_STORAGE_DESC"), needed - free));
    return false;
}
