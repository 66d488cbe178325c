#pragma once

#include "engine/scene/component.h"

/// Tells where among the built-in resources the camera's templates lie.
class SuperCamConfig : public Component {
public:
    static void Describe(base::Type<SuperCamConfig>& type);

    std::string Version;
    /// The folder of the sequences.
    std::string SequenceDirectory;
    /// The rig's template itself, despite the name.
    std::string CameraDirectory;
    /// A prefix: as a folder, it ends in '/'.
    std::string UISettingsDirectory;
};
