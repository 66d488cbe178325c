/*
 * Chooses camera settings by the shape of the screen. GetRatio sorts the aspect of the rig's
 * camera into one of three ratios by lower bounds, and GetActiveSettings searches the list for an
 * entry with that ratio.
 */
#include "presentation/camera/super_cam_global_settings.h"

#include "base/log.h"
#include "base/type.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_utility.h"

namespace {

// These are lower bounds, tested from wide to narrow: 1920 by 1080 is about 1.78 and counts as
// 16:9, 1.6 counts as 3:2, and 1.33 as 4:3. An aspect of exactly 1.5 still counts as 3:2.
constexpr double NarrowestWideScreen = 1.7;
constexpr double NarrowestThreeByTwo = 1.5;

}  // namespace

void SuperCamGlobalSettings::CamSettings::Describe(base::Type<CamSettings>& type)
{
    type.Field("Ratio", &CamSettings::Ratio)
        .Field("FOVOffset", &CamSettings::FOVOffset)
        .Field("InterruptBlendTime", &CamSettings::InterruptBlendTime)
        .Field("InterruptBlendCurve", &CamSettings::InterruptBlendCurve);
}

void SuperCamGlobalSettings::Describe(base::Type<SuperCamGlobalSettings>& type)
{
    type.Base<Component>().Field("Settings", &SuperCamGlobalSettings::Settings);
}

SuperCamGlobalSettings::ScreenRatio SuperCamGlobalSettings::GetRatio()
{
    const Ref<SuperCamController> rig = SuperCamUtility::FindCamera();
    if (!rig || !rig->Cam()) {
        base::LogError("Could not find super camera for screen ratio!");
        // Without a rig the search still goes on, using the 4:3 entry.
        return ScreenRatio::RATIO_4_3;
    }

    const double aspect = rig->Cam()->Aspect();
    if (aspect >= NarrowestWideScreen)
        return ScreenRatio::RATIO_16_9;
    return aspect >= NarrowestThreeByTwo ? ScreenRatio::RATIO_3_2 : ScreenRatio::RATIO_4_3;
}

Ptr<SuperCamGlobalSettings::CamSettings> SuperCamGlobalSettings::GetActiveSettings() const
{
    const ScreenRatio ratio = GetRatio();
    Ptr<CamSettings> settings = Settings.Find([ratio](const Ptr<CamSettings>& entry) { return entry->Ratio == ratio; });
    if (!settings)
        base::LogError("Could not find super cam global settings for: {}", EnumName(ratio));
    return settings;
}
