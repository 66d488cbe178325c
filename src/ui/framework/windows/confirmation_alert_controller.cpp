/*
 * Extends the alert window with a method that templates can call by name to create an effect under
 * `ParticlesContainer` and play its first particle.
 */
#include "ui/framework/windows/confirmation_alert_controller.h"

#include "base/type.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {

void ConfirmationAlertController::Describe(base::Type<ConfirmationAlertController>& type)
{
    type.Base<AlertController>()
        .Field("ParticlesContainer", &ConfirmationAlertController::ParticlesContainer)
        .Method("PlayParticles", &ConfirmationAlertController::PlayParticles);
}

void ConfirmationAlertController::PlayParticles(const std::string& path)
{
    if (path.empty())
        return;
    // If the effect cannot be created, nothing plays and the alert carries on.
    if (const auto effect = UIManager::Create<FXUIController>(path, ParticlesContainer))
        effect->PlayParticle(0);
}

}  // namespace UI
