#pragma once

#include "engine/scene/component.h"

#include <filesystem>

/// Finds or fetches the store's expansion file, and then lets start-up play the splash.
class DownloadObbOriginal : public Component {
public:
    void BeginOBBMount();
    static void RunDummyActivity();

protected:
    void OnStarted() override;

private:
    Routine WaitForMainFile();

    std::optional<std::filesystem::path> expPath;
};
