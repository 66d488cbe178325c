#pragma once

#include "base/ref.h"
#include "client/data/tables/progress/dialogue_data.h"

#include <functional>

namespace engine {
class Camera;
}

namespace Dialogs {

class DialogController;

/// Puts the story's dialogues up and takes them down. While one is up, the other layers and the 3D camera are off.
class DialogManager {
public:
    using Action = std::function<void()>;

    static DialogManager& Instance();

    /// `onComplete` runs once the lines are read or skipped, and at once when there are none. With `manualClose` the
    /// scene then stays until `ManualHideDialogs`.
    static void ShowDialogs(const List<Ptr<DialogueData>>& dialogs, Action onComplete = {}, bool manualClose = false);
    /// The lines are over.
    static void HideDialogs();
    static void ManualHideDialogs() { Instance().DestroyDialogs(); }

    /// Gives the game its screen back, whoever has destroyed the scene.
    void OnSceneDestroyed();

private:
    void Show(const List<Ptr<DialogueData>>& dialogs, bool manualClose);
    void CreateScene();
    void DestroyDialogs();

    Ref<DialogController> _controller;
    Action _onComplete;
    bool _manualClose = false;
    bool _fading = false;
    Action _afterFade;

    // As they were before.
    Ref<engine::Camera> _camera;
    int _canvasSortOrder = 0;
    int _sleepTimeout = -1;
};

}  // namespace Dialogs

using Dialogs::DialogManager;
