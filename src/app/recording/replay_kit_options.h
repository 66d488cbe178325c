#pragma once

#include "base/describe.h"

namespace QEL::Stavik::UI {

/// What the player has chosen to have in a recording. It is kept in the preferences.
struct ReplayKitOptions {
    enum class RecordType { BROADCAST, RECORD };

    static void Describe(base::Type<ReplayKitOptions>& type);

    static ReplayKitOptions GetReplayKitOptions();
    static void SaveReplayKitOptions(const ReplayKitOptions& options);
    /// Both are false until the options have been read or saved in this run.
    static bool EnableMicrophone();
    static bool EnableCamera();

    bool CameraEnabled = false;
    bool MicrophoneEnabled = false;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ReplayKitOptions;
