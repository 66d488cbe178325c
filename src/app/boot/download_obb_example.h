#pragma once

#include "engine/scene/component.h"

/// Keeps a folder of data files in step with a manifest on the content server.
class DownloadObbExample : public Component {
public:
    /// Answers whether the folder is complete.
    Routine ValidateDLC(bool firstTime, std::function<void(bool isComplete)> cb);
    void KickOffDownload();
    void LaunchMain();
};
