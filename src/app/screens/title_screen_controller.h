#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// The window of the title screen, which starts the login and shows how far it has come.
class TitleScreenController : public WindowController {
public:
    /// Log in by itself when the window refreshes.
    static inline bool autoLogin = false;

    static void Describe(base::Type<TitleScreenController>& type);

    void Refresh() override;
    void UpdateText(const std::string& text);
    void OpenLoginDialog();

    Ref<engine::Text> LoadingText;
    Ref<SceneObject> LoginButton;
    /// The age rating that Korea demands.
    Ref<SceneObject> Rating;

protected:
    void OnStarted() override;

private:
    bool _started = false;
};

}  // namespace UI
