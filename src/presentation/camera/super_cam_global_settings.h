#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

/// The rig's settings for each shape of screen.
class SuperCamGlobalSettings : public Component {
public:
    enum class ScreenRatio { RATIO_16_9, RATIO_4_3, RATIO_3_2 };

    struct CamSettings {
        static void Describe(base::Type<CamSettings>& type);

        ScreenRatio Ratio = ScreenRatio::RATIO_4_3;
        /// Degrees added to the field of view, so that a narrow screen still shows both sides.
        float FOVOffset = 0;
        /// How long, and how, the camera eases from one sequence into the next.
        float InterruptBlendTime = 1;
        engine::Curve InterruptBlendCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    };

    static void Describe(base::Type<SuperCamGlobalSettings>& type);

    /// Of the rig's camera.
    static ScreenRatio GetRatio();
    /// Logs an error and gives nothing when there are none for the ratio.
    Ptr<CamSettings> GetActiveSettings() const;

    List<Ptr<CamSettings>> Settings;
};

DESCRIBE_ENUM(SuperCamGlobalSettings::ScreenRatio, RATIO_16_9, RATIO_4_3, RATIO_3_2);
