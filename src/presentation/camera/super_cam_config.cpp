/*
 * Lists the configuration's four strings by name for the type description, after the fields of the
 * component base.
 */
#include "presentation/camera/super_cam_config.h"

#include "base/type.h"

void SuperCamConfig::Describe(base::Type<SuperCamConfig>& type)
{
    type.Base<Component>()
        .Field("Version", &SuperCamConfig::Version)
        .Field("SequenceDirectory", &SuperCamConfig::SequenceDirectory)
        .Field("CameraDirectory", &SuperCamConfig::CameraDirectory)
        .Field("UISettingsDirectory", &SuperCamConfig::UISettingsDirectory);
}
