#pragma once

#include "client/data/tables/progress/fte_data.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {
class Animator;
class Image;
class Text;
}

namespace UI {

/// The tutorial's speech bubble, with the guide's portrait and a hit box that fills the screen.
class FTEDialogController : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(base::Type<FTEDialogController>& type);

    /// Shows or hides the bubble and the hit box together.
    void TriggerActive(bool active, bool skipAnims = false);
    void TriggerDisplay(bool on) { DialogObject->SetActive(on); }
    void TriggerHitBox(bool on) { HitBoxObject->SetActive(on); }
    /// While on, the hit box stops no press: each goes on to what lies under it, and its end counts as a tap on the hit
    /// box too. For a step that asks the player to hold or tap what it speaks of, which one press should do.
    void LetPressesThrough(bool on);
    bool ActiveTrigger() const { return _activeTrigger; }

    void SetDialogue(const Ptr<FTEData>& data);
    /// Moves the bubble from the top of the screen to its foot while what the step points at lies under it. Over a
    /// popup it draws itself smaller, as far as that keeps the popup's buttons and words in sight.
    void StandClearOf(const Ref<SceneObject>& anchor);
    void SetUpTapAction(Action onTap) { _onTap = std::move(onTap); }
    /// Does nothing while anything fades.
    void OnTapAction();
    /// Calls back in the first frame in which nothing fades.
    void TriggerActiveAction(Action onComplete);
    /// Fades out, and then destroys its object.
    void RemoveDialogue();

    Ref<SceneObject> DialogObject;
    Ref<SceneObject> HitBoxObject;
    /// Both have the states "FadeIn", "InIdle", "FadeOut" and "OutIdle".
    Ref<engine::Animator> DialogueAnimator;
    Ref<engine::Animator> PresenterAnimator;
    Ref<engine::Text> Text;
    Ref<engine::Text> SpeakerName;
    Ref<engine::Image> PresenterImage;

private:
    void Tick() override;
    bool IsAnimating() const { return _textFade.IsRunning() || _presenterFade.IsRunning(); }
    /// The new fade takes over from one that runs.
    void Start(RoutineHandle& fade, Routine routine);
    Routine ChangeText(std::string text);
    Routine ChangePresenter(std::string name, std::string portrait);
    void ShowPortrait(const std::string& portrait);
    bool Covers(const List<engine::Rect>& places) const;
    void FadeOutBoth(Action then);
    void HideAtOnce();
    Routine AwaitStillness(Action onComplete);

    bool _activeTrigger = true;
    Action _onTap;
    bool _atFoot = false;
    bool _pressesThrough = false;
    RoutineHandle _textFade;
    RoutineHandle _presenterFade;
};

}  // namespace UI
