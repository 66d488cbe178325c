#pragma once

#include "engine/scene/singleton.h"

/// Fetches the pictures that are not packed with the game.
class DownloadManager : public Singleton<DownloadManager> {
protected:
    void OnCreated() override;
};
