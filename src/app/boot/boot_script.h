#pragma once

#include "engine/scene/component.h"

class DownloadObbExample;

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Text;
}

namespace QEL::Stavik::UI {
class CheckboxWidgetController;
}

/// The canvas of the boot scene: the storage permission, the logo, the Korean terms and the data files' progress.
class BootScript : public Component {
public:
    /// `SHOW_WIFI` offers to download the data files or, in a build without any, mounts the expansion file.
    enum class PermissionFlow { INFO, STORAGE_PERMISSION, SHOW_WIFI };

    static constexpr auto ObjectName = "BootUI";
    /// The preference that is 1 once the permission has been asked for, or is not needed.
    static constexpr auto PermissionAskedKey = "WifiOk";
    static constexpr auto DENIED_GOOGLE_TWICE = "denied_google_twice";
    static constexpr auto TermsAcceptedKey = "TOSGood";

    static void Describe(base::Type<BootScript>& type);
    /// Empty once start-up has passed the terms.
    static Ref<BootScript> Find();

    // The storage permission and the expansion file.

    void OpenBootDownloaderOBB();
    void PermissionInfoClicked() { UpdatePermissionFlow(true); }
    void GoToSettings();

    // The Korean terms.

    void ShowToS() { ShowTermsPanel(koreaTerms); }
    void OnAcceptTos();
    void OnAcceptPP();
    void OnViewToS();
    void OnViewPP();
    void OnAcceptLicense();
    void OnDeclineToS() { ShowTermsPanel(koreaMustAgree); }
    void CloseLicenceWarningPopup() { ShowToS(); }

    // The data files.

    void OpenBootDownloader();
    void StartDownload();
    void RetryDownload();
    void RetryRequired() { retryRequired = true; }
    void ShowNoConnection();
    /// `pct` is from 0 to 1.
    void UpdateFileDownloadStatus(float pct);
    void UpdateOverallDownloadStatus(int currentFile, int totalFiles);
    void RegisterContinueCallback(std::function<void()> onContinue);
    void OnClickContinue();

    Ref<engine::Canvas> BootCanvas;
    Ref<SceneObject> FXContainer;
    Ref<SceneObject> ContinueButton;
    Ref<SceneObject> LogoSplash;
    Ref<QEL::Stavik::UI::CheckboxWidgetController> korea_tos;
    Ref<QEL::Stavik::UI::CheckboxWidgetController> korea_pp;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    void FindPanels();
    void HidePopups();
    /// Shows one of the three Korean panels, or none.
    void ShowTermsPanel(const Ref<SceneObject>& panel);

    Routine FadeIn();
    void UpdatePermissionFlow(bool moveToNextState);
    void OnPermissionResult(bool granted);
    static bool DeniedGoogleTwice();
    void Mount();

    Ref<SceneObject> popupDialog;
    Ref<SceneObject> popupPermissions;
    Ref<SceneObject> popupNoConnection;
    Ref<SceneObject> popupMediaRequired;
    Ref<SceneObject> koreaTerms;
    Ref<SceneObject> koreaSelectCheckboxes;
    Ref<SceneObject> koreaMustAgree;
    Ref<engine::Image> fileBarProgress;
    Ref<engine::Image> overallBarProgress;
    Ref<engine::Text> overallDownloadText;
    Ref<engine::CanvasGroup> canvasG;
    Ref<DownloadObbExample> db;

    PermissionFlow currentFlow = PermissionFlow::INFO;
    /// False after a first denial, which is answered with the explanation once more.
    bool _permissionAccepted = true;
    bool retryRequired = false;
    std::function<void()> _onContinue;
};
