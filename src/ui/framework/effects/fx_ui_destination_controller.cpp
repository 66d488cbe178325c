/*
 * Flies this controller's own effect from an origin to its counter. `PlayFlyFX` takes the curve
 * and duration from the origin, starts the effect and hands the path to `AnimCurveTool`, whose
 * completion leads to `OnArrived`. `_isPlaying` spans the flight itself, apart from whether the
 * effect still plays. The controller is registered with the manager only while it is enabled.
 */
#include "ui/framework/effects/fx_ui_destination_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void FXUIDestinationController::Describe(base::Type<FXUIDestinationController>& type)
{
    type.Base<FXUIController>()
        .Field("FXType", &FXUIDestinationController::FXType)
        .OptionalField("FXOnStart", &FXUIDestinationController::FXOnStart)
        .OptionalField("FXOnFinish", &FXUIDestinationController::FXOnFinish)
        .Field("AnimCurveTool", &FXUIDestinationController::AnimCurveTool);
}

void FXUIDestinationController::PlayFlyFX(const Ref<FXUIOriginController>& origin)
{
    AnimCurveTool->Curve = origin->AnimCurve;
    AnimCurveTool->Duration = origin->Duration;
    if (FXOnStart)
        FXOnStart->PlayEC();

    // `ECParent` may ride on the carrier, which a flight that is still under way has taken from the counter.
    if (AnimCurveTool->IsAnimating())
        AnimCurveTool->StopAnimation();
    const Vec3 position = origin->Object()->Position();
    // An origin on a canvas is already in the UI's space; another one's position has to be
    // converted to it first.
    const Vec3 start = origin->UICanvas ? position : WindowsManager::Instance()->SuperCamToUICam(position);
    PlayEC();
    _isPlaying = true;
    // `WhileAlive` ties the arrival to this controller, which may be destroyed in mid-flight.
    AnimCurveTool->Animate(start, ECParent->Position(), WhileAlive(this, [this] { OnArrived(); }));
}

void FXUIDestinationController::OnEnabled()
{
    FXUIManager::Instance()->RegisterFlyingFX(this);
}

void FXUIDestinationController::OnDisabled()
{
    FXUIManager::Instance()->UnregisterFlyingFX(this);
    // The carrier stops with its object, so a flight would never count as landed.
    if (!Object()->IsActiveInHierarchy())
        _isPlaying = false;
}

void FXUIDestinationController::OnDestroyed()
{
    // This override replaces the base class's, so it has to stop the effect itself.
    StopEC();
    FXUIManager::Instance()->UnregisterFlyingFX(this);
}

void FXUIDestinationController::OnArrived()
{
    _isPlaying = false;
    // An effect that ended or was stopped on the way, by a screen fade for instance, gets no
    // finish effect. The flight still counts as over.
    if (!IsECPlaying())
        return;
    StopEC();
    if (FXOnFinish)
        FXOnFinish->PlayEC();
}

}  // namespace UI
