#pragma once

#include "core/components/anim_curve_tool.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"

namespace UI {

/// A counter that effects fly to. Its own effect is what flies, carried by `AnimCurveTool`; `ECParent` rests at the
/// counter.
class FXUIDestinationController : public FXUIController {
public:
    static void Describe(base::Type<FXUIDestinationController>& type);

    void PlayFlyFX(const Ref<FXUIOriginController>& origin);
    /// Whether something is on its way.
    bool IsPlaying() const { return _isPlaying; }

    FXFlyingType FXType = FXFlyingType::NONE;
    Ref<FXUIController> FXOnStart;
    Ref<FXUIController> FXOnFinish;
    Ref<QEL::Stavik::AnimCurveTool> AnimCurveTool;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnArrived();

    bool _isPlaying = false;
};

}  // namespace UI

using UI::FXUIDestinationController;
