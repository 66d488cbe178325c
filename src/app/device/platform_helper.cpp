#include "app/device/platform_helper.h"

#include "base/not_built.h"
#include "platform/guid.h"

void PlatformHelper::Initialize()
{
    NOT_BUILT();
    const auto object = SceneObject::Create("PlatformHelper");
    object->KeepAcrossScenes();
    object->AddComponent<PlatformHelper>()->_deviceID = platform::Guid::New().ToText();
}
