#pragma once

#include "ui/framework/windows/alert_controller.h"

namespace UI {

/// An alert whose template can celebrate, from a button or an animation event.
class ConfirmationAlertController : public AlertController {
public:
    static void Describe(base::Type<ConfirmationAlertController>& type);

    /// Adds that UI template and plays its first particle effect.
    void PlayParticles(const std::string& path);

    Ref<SceneObject> ParticlesContainer;
};

}  // namespace UI

using UI::ConfirmationAlertController;
