/*
 * Runs the boot scene's canvas, whose buttons call the methods registered in Describe.
 * OpenBootDownloaderOBB leads to the expansion file and OpenBootDownloader to the data files; both
 * may pass through FadeIn into the permission steps, which UpdatePermissionFlow moves along using
 * `currentFlow`. Only the data file path sets `db`, and that decides whether the steps end in the
 * download popup or in a mount. Preferences carry the answers about permission and terms over to
 * later launches.
 */
#include "app/boot/boot_script.h"

#include "app/boot/download_obb_example.h"
#include "app/boot/download_obb_original.h"
#include "app/device/android_helper.h"
#include "app/links.h"
#include "app/setup.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services/browser.h"
#include "platform/services/permissions.h"
#include "platform/storage/preferences.h"
#include "ui/framework/widgets/buttons/checkbox_widget_controller.h"

namespace {

namespace Preferences = platform::Preferences;

constexpr int LastSdkWithoutPermissions = 22;
constexpr float WideScreenAspect = 1.7f;
constexpr float FadeInSpeed = 2;

/// A build may leave out the panels that it never shows.
void SetShown(const Ref<SceneObject>& panel, bool shown)
{
    if (panel)
        panel->SetActive(shown);
}

}  // namespace

void BootScript::Describe(base::Type<BootScript>& type)
{
    type.Base<Component>()
        .Field("BootCanvas", &BootScript::BootCanvas)
        .OptionalField("FXContainer", &BootScript::FXContainer)
        .OptionalField("ContinueButton", &BootScript::ContinueButton)
        .Field("LogoSplash", &BootScript::LogoSplash)
        .Field("korea_tos", &BootScript::korea_tos)
        .Field("korea_pp", &BootScript::korea_pp)
        .Method("PermissionInfoClicked", &BootScript::PermissionInfoClicked)
        .Method("GoToSettings", &BootScript::GoToSettings)
        .Method("OnAcceptTos", &BootScript::OnAcceptTos)
        .Method("OnAcceptPP", &BootScript::OnAcceptPP)
        .Method("OnViewToS", &BootScript::OnViewToS)
        .Method("OnViewPP", &BootScript::OnViewPP)
        .Method("OnAcceptLicense", &BootScript::OnAcceptLicense)
        .Method("OnDeclineToS", &BootScript::OnDeclineToS)
        .Method("CloseLicenceWarningPopup", &BootScript::CloseLicenceWarningPopup)
        .Method("StartDownload", &BootScript::StartDownload)
        .Method("RetryDownload", &BootScript::RetryDownload)
        .Method("OnClickContinue", &BootScript::OnClickContinue);
}

Ref<BootScript> BootScript::Find()
{
    const Ref<SceneObject> object = SceneObject::Find(ObjectName);
    return object ? object->GetComponent<BootScript>() : nullptr;
}

void BootScript::OnCreated()
{
    FindPanels();
    HidePopups();
    ShowTermsPanel(nullptr);
    SetShown(ContinueButton, false);
    korea_tos->SetCheck(false);
    korea_pp->SetCheck(false);
    fileBarProgress->SetFillAmount(0);
    overallBarProgress->SetFillAmount(0);
    overallDownloadText->SetText("");

    // Up to Android SDK 22 permissions are granted at installation, so there is nothing to ask for
    // and the question is marked as done.
    if (AndroidHelper::getSDKInt() <= LastSdkWithoutPermissions) {
        Preferences::SetInt(PermissionAskedKey, 1);
        currentFlow = PermissionFlow::STORAGE_PERMISSION;
    }
    const Vec2 pixels = BootCanvas->PixelRect().Size();
    // A screen of 1920 by 1080 has an aspect of 1.78 and gets full scale; one of 2048 by 1536 has
    // 1.33 and keeps the scale set in the scene.
    if (FXContainer && pixels.x / pixels.y >= WideScreenAspect)
        FXContainer->SetLocalScale(Vec3(1));
}

// The popups may be absent, as SetShown skips empty references. The Korean panels, both bars with
// their children and the canvas group are used unchecked, so the scene must contain them.
void BootScript::FindPanels()
{
    const Ref<SceneObject> root = Object();
    popupDialog = root->FindDescendant("PopupWifi");
    popupPermissions = root->FindDescendant("PopupPermissions");
    popupNoConnection = root->FindDescendant("PopupNoConnection");
    popupMediaRequired = root->FindDescendant("PopupMediaRequired");
    koreaTerms = root->FindDescendant("KoreaTerms");
    koreaSelectCheckboxes = root->FindDescendant("KoreaTermsCheckBoxes");
    koreaMustAgree = root->FindDescendant("KoreaTermsMustAgree");

    const Ref<SceneObject> overallBar = root->FindDescendant("OverallBar");
    fileBarProgress = root->FindDescendant("FileBar")->FindDescendant("BarTexture")->GetComponent<engine::Image>();
    overallBarProgress = overallBar->FindDescendant("BarTexture")->GetComponent<engine::Image>();
    overallDownloadText = overallBar->FindDescendant("Text")->GetComponent<engine::Text>();
    canvasG = BootCanvas->GetComponent<engine::CanvasGroup>();
}

void BootScript::HidePopups()
{
    for (const Ref<SceneObject>& popup : {popupDialog, popupPermissions, popupNoConnection, popupMediaRequired})
        SetShown(popup, false);
}

void BootScript::OpenBootDownloaderOBB()
{
    // Data files take the place of the expansion file, and lead to the splash by themselves.
    if (engine::FindComponent<DownloadObbExample>())
        return;
    // Once the question is settled the canvas needn't appear at all, and the mount begins at once.
    if (Preferences::GetInt(PermissionAskedKey) == 1)
        Mount();
    else
        StartRoutine(FadeIn());
}

Routine BootScript::FadeIn()
{
    // The steps wait until the canvas is fully visible. From an alpha of 0, a speed of 2 takes
    // half a second; at 1 or more the loop is skipped. The cap keeps a long frame from
    // overshooting.
    while (canvasG->Alpha < 1) {
        canvasG->Alpha = std::min(canvasG->Alpha + FadeInSpeed * engine::Time::Delta(), 1.0f);
        co_await NextFrame();
    }
    const bool wasAsked = Preferences::GetInt(PermissionAskedKey) != 0;
    if (wasAsked)
        currentFlow = PermissionFlow::SHOW_WIFI;
    // If the permission was never asked for but a second denial is on record, the explanation is
    // skipped: the flow moves from INFO straight to the request.
    UpdatePermissionFlow(!wasAsked && DeniedGoogleTwice());
}

// With `moveToNextState` the flow first advances, from INFO to STORAGE_PERMISSION and from either
// other state to SHOW_WIFI. Without it the current state is only carried out, so callers that want
// a particular state set `currentFlow` beforehand.
void BootScript::UpdatePermissionFlow(bool moveToNextState)
{
    if (moveToNextState) {
        SetShown(popupPermissions, false);
        const bool isExplained = currentFlow != PermissionFlow::INFO;
        currentFlow = isExplained ? PermissionFlow::SHOW_WIFI : PermissionFlow::STORAGE_PERMISSION;
    }

    switch (currentFlow) {
    case PermissionFlow::INFO:
        SetShown(popupPermissions, true);
        SetShown(popupMediaRequired, false);
        break;
    case PermissionFlow::STORAGE_PERMISSION:
        // The answer arrives later through OnPermissionResult, and WhileAlive ties the callback to
        // this component's lifetime.
        platform::Permissions::RequestExternalStorage(
            WhileAlive(this, [this](bool granted) { OnPermissionResult(granted); }));
        // Records the asking, whatever the answer, so FadeIn goes to SHOW_WIFI on a later launch.
        Preferences::SetInt(PermissionAskedKey, 1);
        break;
    case PermissionFlow::SHOW_WIFI:
        SetShown(popupMediaRequired, false);
        if (db)
            SetShown(popupDialog, true);
        else
            Mount();
        break;
    }
}

void BootScript::OnPermissionResult(bool granted)
{
    if (granted)
        return UpdatePermissionFlow(true);
    // The first denial clears the flag and returns to the explanation, whose button asks again. A
    // second one is stored and shows the popup about the required permission instead. With a
    // stored second denial, any further refusal goes straight to that popup.
    if (_permissionAccepted && !DeniedGoogleTwice()) {
        _permissionAccepted = false;
        currentFlow = PermissionFlow::INFO;
        return UpdatePermissionFlow(false);
    }
    Preferences::SetInt(DENIED_GOOGLE_TWICE, 1);
    SetShown(popupMediaRequired, true);
    _permissionAccepted = true;
}

bool BootScript::DeniedGoogleTwice()
{
    return Preferences::GetInt(DENIED_GOOGLE_TWICE) == 1;
}

void BootScript::GoToSettings()
{
    platform::Permissions::OpenAppSettings();
    // Going back to INFO puts the explanation in place of the popup, so the player returns from
    // the settings to a button that asks again.
    currentFlow = PermissionFlow::INFO;
    UpdatePermissionFlow(false);
}

void BootScript::Mount()
{
    engine::FindComponent<DownloadObbOriginal>()->BeginOBBMount();
}

// Compares by reference, so an empty `panel` hides all three.
void BootScript::ShowTermsPanel(const Ref<SceneObject>& panel)
{
    for (const Ref<SceneObject>& each : {koreaTerms, koreaSelectCheckboxes, koreaMustAgree})
        each->SetActive(each == panel);
}

void BootScript::OnAcceptTos()
{
    korea_tos->SetCheck(!korea_tos->Checked());
}

void BootScript::OnAcceptPP()
{
    korea_pp->SetCheck(!korea_pp->Checked());
}

void BootScript::OnViewToS()
{
    platform::OpenInBrowser(Links::BuiltIn("korean_terms"));
}

void BootScript::OnViewPP()
{
    platform::OpenInBrowser(Links::BuiltIn("korean_privacy"));
}

void BootScript::OnAcceptLicense()
{
    // Both boxes must be ticked; otherwise the panel with the checkboxes comes up and nothing is
    // stored.
    if (!korea_tos->Checked() || !korea_pp->Checked())
        return ShowTermsPanel(koreaSelectCheckboxes);
    Preferences::SetInt(TermsAcceptedKey, 1);
    // Saved before start-up goes on, so the acceptance is already written if the game stops later.
    Preferences::Save();
    engine::FindComponent<Setup>()->ToSAccept();
}

void BootScript::OpenBootDownloader()
{
    // Set before the check starts, because both its callback and the SHOW_WIFI step rely on it.
    db = engine::FindComponent<DownloadObbExample>();
    StartRoutine(db->ValidateDLC(true, [this](bool isComplete) {
        if (isComplete)
            db->LaunchMain();
        else
            StartRoutine(FadeIn());
    }));
}

// Needs `db`, so OpenBootDownloader must have run before.
void BootScript::StartDownload()
{
    HidePopups();
    if (FXContainer) {
        FXContainer->SetActive(true);
        if (const auto particles = FXContainer->GetComponentInChildren<engine::ParticleSystem>())
            particles->Play();
    }
    overallDownloadText->SetText(Localize("ID_BOOT_CHECKING_GAMEDATA"));
    db->KickOffDownload();
}

void BootScript::RetryDownload()
{
    HidePopups();
    RetryRequired();
}

void BootScript::Tick()
{
    // A retry starts on the next tick and not inside the call that asked for it. The flag is
    // cleared before the download starts, so a request made during StartDownload survives until
    // the following tick, and several requests within one frame start one download.
    if (std::exchange(retryRequired, false))
        StartDownload();
}

void BootScript::ShowNoConnection()
{
    HidePopups();
    SetShown(popupNoConnection, true);
}

void BootScript::UpdateFileDownloadStatus(float pct)
{
    fileBarProgress->SetFillAmount(pct);
}

void BootScript::UpdateOverallDownloadStatus(int currentFile, int totalFiles)
{
    overallDownloadText->SetText(Format(Localize("ID_BOOT_DOWNLOADED"), currentFile, totalFiles));
    // The cast avoids integer division, which would leave the bar at 0 until the last file: 3 of
    // 12 gives 0.25. With no files at all the bar is full.
    overallBarProgress->SetFillAmount(totalFiles > 0 ? static_cast<float>(currentFile) / totalFiles : 1);
}

// A later callback replaces the earlier one. It is kept after a click, so each further click runs
// it again.
void BootScript::RegisterContinueCallback(std::function<void()> onContinue)
{
    SetShown(ContinueButton, true);
    _onContinue = std::move(onContinue);
}

void BootScript::OnClickContinue()
{
    if (_onContinue)
        _onContinue();
}
