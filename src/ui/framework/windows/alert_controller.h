#pragma once

#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace QEL::Stavik::UI {

/// The window of an `Alert`: a title, a message and a row of buttons.
class AlertController : public WindowController {
public:
    static void Describe(base::Type<AlertController>& type);

    /// Replaces all that an earlier call has set up, and then runs the earlier configuration's `Unanswered`.
    virtual void SetUp(const Alert::Config& config);
    bool IsLasting() const { return _lasting; }
    /// The id of the message it shows, or empty when it was given as words.
    const std::string& MessageKey() const { return _messageKey; }

    Ref<SceneObject> CloseButton;
    Ref<engine::Text> Title;
    Ref<engine::Text> Message;
    /// For templates whose third button has a holder that takes up room.
    Ref<SceneObject> ThirdContainer;

protected:
    void OnDestroyed() override;

private:
    void ShowButtons(const List<std::string>& labels);
    void ShowCloseButton(bool show);

    bool _lasting = false;
    /// One of the actions has run.
    bool _answered = false;
    std::string _message;
    std::string _messageKey;
    /// Until one of the actions runs.
    Alert::Action _unanswered;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::AlertController;
