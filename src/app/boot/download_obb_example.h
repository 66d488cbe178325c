#pragma once

#include "app/boot/manifest_info.h"
#include "engine/scene/component.h"

/// Keeps the `DataFolder` in step with a manifest on the content server, and then lets start-up play the splash.
/// A build that needs data files puts it on the core object, where it takes the place of the expansion file.
class DownloadObbExample : public Component {
public:
    /// Answers false when files must be downloaded or there is no room for them. Without a manifest it tells the player
    /// and never answers.
    Routine ValidateDLC(bool firstTime, std::function<void(bool isComplete)> cb);
    /// Fetches every file that the last check found missing, from the first one on.
    void KickOffDownload();
    void LaunchMain() { SendMessage("PlaySplash"); }

protected:
    void OnStarted() override;

private:
    using Entry = ManifestInfo::ManifestAsset;

    bool HasRoomForDownload() const;
    Routine GetDLC();
    /// One attempt. It leaves its outcome in `noconnection`.
    Routine DownloadFile(Entry entry);
    Routine DecompressFile(Entry entry, std::string bytes);
    /// Counts a failure. The third in a row shows the no-connection panel, and gives true.
    bool NoConnection();

    /// The files that are still to be downloaded.
    ManifestInfo requestManifestInfo;
    /// The transfers that have failed since a file was last complete.
    int numRetries = 0;
    /// The last transfer failed.
    bool noconnection = false;
    RoutineHandle _download;
};
