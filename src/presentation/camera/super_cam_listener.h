#pragma once

#include "base/enum.h"
#include "base/ref.h"

class SuperCamController;
class SuperCamSequence;

enum class CameraEvents { ON_SEQUENCE_STARTED, ON_SEQUENCE_COMPLETE, ON_SEQUENCE_KEY_EVENT };
DESCRIBE_ENUM(CameraEvents, ON_SEQUENCE_STARTED, ON_SEQUENCE_COMPLETE, ON_SEQUENCE_KEY_EVENT);

/// What happened to which camera sequence.
struct SuperCamEventArgs {
    CameraEvents EventType = CameraEvents::ON_SEQUENCE_STARTED;
    /// The manager leaves it empty.
    Ref<SuperCamController> SuperCam;
    Ref<SuperCamSequence> Sequence;
};

/// Hears the camera's events once it is given to `SuperCamManager::RegisterForEvents`.
class ISuperCamListener {
public:
    virtual ~ISuperCamListener() = default;

    virtual void OnSuperCamEvent(const SuperCamEventArgs& /*args*/) {}
};
