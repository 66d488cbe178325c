#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class ClipPlayer;
}

namespace QEL::Stavik {
class AnimCurveTool;
}

namespace Dialogs {

/// One place of a dialogue's scene, where portraits fade and slide in and out. A portrait's name is a character's id,
/// perhaps with "_" and a mood. However it moves, the place ends where it began. Every completion may be empty.
class PortraitController : public Component {
public:
    using Action = std::function<void()>;

    static std::string CharacterOf(const std::string& portrait) { return portrait.substr(0, portrait.find('_')); }
    static bool CheckSameCharacter(const std::string& a, const std::string& b)
    {
        return CharacterOf(a) == CharacterOf(b);
    }

    /// An empty name clears the place.
    void SetPortrait(const std::string& character, bool active, bool immediate, Action onComplete = {});
    void SetCharacter(const std::string& character);
    /// Lights the speaker, and dims a listener.
    void SetImageActive(bool active);

    void FadeIn(Action onComplete);
    void FadeOut(Action onComplete);
    void MoveTo(Vec3 target, Action onComplete);
    void MoveFromOffScreen(Vec3 offScreenPos, Action onComplete);
    /// For the next fade-out.
    void SetSlideOffScreen(bool shouldSlide, Vec3 offScreenPos);
    void StopAnimations();

    std::string CharacterName;
    Color ActiveColor;
    Color InactiveColor;

private:
    void OnCreated() override;

    void ShowAtOnce(const std::string& character, bool active);
    Routine Replace(std::string character, bool active, Action onComplete);
    Routine CrossFade(std::string character, bool active, Action onComplete);
    Routine Vanish(Action onComplete = {});
    void Move(Vec3 from, Vec3 to, Action onComplete);
    void ResetPosition();

    Ref<engine::ClipPlayer> _animation;
    Ref<QEL::Stavik::AnimCurveTool> _mover;
    Ref<engine::CanvasGroup> _canvasGroup;
    Ref<SceneObject> _portrait;
    Ref<SceneObject> _crossFadeCopy;
    std::optional<Vec3> _slideTarget;
};

}  // namespace Dialogs
