/*
 * Obtains the profile in force and keeps it in `ServerProfile`, which `RenderManager` waits for
 * and applies. Depending on `gfxQualitySetting` it comes from a local preset or from the server,
 * whose answer passes through `TakeAnswer`. A missing answer is replaced there by a best guess.
 */
#include "presentation/render/render_profile_manager.h"

#include "app/device/hardware_screen_metrics.h"
#include "app/setup.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/services/user_service.h"
#include "engine/scene/frame.h"
#include "platform/device/system_info.h"
#include "presentation/render/player_gfx_level.h"
#include "presentation/render/render_manager.h"

namespace {

const engine::ShutdownStep ForgetSetting{
    [] { RenderProfileManager::gfxQualitySetting = RenderProfileManager::GFXQualitySetting::SERVER; }};

Ptr<DeviceConfig> DescribeDevice()
{
    const Ptr<DeviceConfig> device = DeviceConfig::OfThisDevice();
    device->Pixels = HardwareScreenMetrics::WidthPixels() * HardwareScreenMetrics::HeightPixels();
    return device;
}

}  // namespace

void RenderProfileManager::RenderingProfileWrapper::Describe(base::Type<RenderingProfileWrapper>& type)
{
    type.Field("profiles", &RenderingProfileWrapper::profiles);
}

void RenderProfileManager::GetServerProfile(std::function<void()> callback)
{
    if (Setup::LoadBattleSim)
        return;
    // The local settings below call back before this method returns, while a server's answer may
    // come later.
    if (gfxQualitySetting == GFXQualitySetting::SERVER)
        return AskServer(std::move(callback));

    ServerProfile = New<RenderProfile>();
    if (gfxQualitySetting == GFXQualitySetting::LOWEST)
        ServerProfile->Lowest();
    else
        ServerProfile->Highest();
    if (callback)
        callback();
}

void RenderProfileManager::AskServer(std::function<void()> callback)
{
    // The error is not looked at; an empty profile is what counts as failure. The callback runs
    // even when `TakeAnswer` drops the answer.
    const auto onAnswer = Keep(this, [this, callback](Ptr<ResponseError>, Ptr<RenderProfile> profile) {
        TakeAnswer(std::move(profile));
        if (callback)
            callback();
    });
    // A game that was started offline has no services.
    if (const auto users = ClientManager::Instance()->UserService())
        users->GetServerProfile(DescribeDevice(), onAnswer);
    else
        onAnswer(nullptr, nullptr);
}

void RenderProfileManager::TakeAnswer(Ptr<RenderProfile> profile)
{
    // A slow answer, or that of a second login, must not undo the player's choice.
    if (RenderManager::setupComplete && PlayerGFXLevel::IsValidLevelStored())
        return;
    if (!profile) {
        profile = New<RenderProfile>();
        profile->BestGuess();
    }
    ServerProfile = std::move(profile);
}

Ptr<RenderProfile> RenderProfileManager::GetProfile(std::string_view id) const
{
    return profiles.Find([id](const Ptr<RenderProfile>& profile) { return profile->_id == id; });
}

void RenderProfileManager::InitRenderProfile(RenderProfile& profile)
{
    // `Highest` would reset these two to "High" and "0", so they are saved first: a profile with
    // "Low" and "720" keeps both.
    const std::string detail = profile.enviro_detail;
    const std::string height = profile.screen_height;
    profile.Highest();
    profile.enviro_detail = detail;
    profile.screen_height = height;
    profile.system_quality = "Good";
    profile._id = "Highest (local)";
}
