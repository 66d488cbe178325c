#pragma once

#include "client/data/tables/progress/fte_data.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "ui/framework/layout/speech_bubble_layout.h"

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
    /// How far the words of the last step given have come in, from 0 to 1: nothing while the last ones still fade out.
    float WordsShown() const;
    /// Puts the bubble, with the portrait, where it hides neither what the step points at nor any word, button or
    /// picture (`engine::IsPicture`) of the window that the step is on: the popup on top, or else the screen and
    /// whatever lies over it, and there the fighters on the stage, or the hero on show, too where room is left. It
    /// stays near the top right of the screen when it can. Where it finds no room it draws itself smaller, only as far
    /// as its words stay readable; and failing that, the portrait smaller, and then it speaks without it, its words
    /// wider, or narrower and taller. While it shows it looks again, and moves when something it covers has come under
    /// it since.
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
    /// Moves the bubble when something it covers has come under it.
    void LookAgain();
    /// The fighters on the stage, and a hero on show, as the camera shows them, unless a popup hides them.
    List<engine::Rect> FiguresInSight() const;
    void Place(const List<engine::Rect>& inSight, const List<engine::Rect>& figures);
    void FadeOutBoth(Action then);
    void HideAtOnce();
    Routine AwaitStillness(Action onComplete);

    bool _activeTrigger = true;
    Action _onTap;
    bool _pressesThrough = false;
    /// What the step points at, once the bubble has been placed for it.
    std::optional<Ref<SceneObject>> _standsClearOf;
    float _sinceLook = 0;
    /// What lay in sight when the bubble was last placed, and of that what it covered, for want of room, and the
    /// screen that it was placed on.
    List<engine::Rect> _placedAmong;
    List<engine::Rect> _coveredWhenPlaced;
    engine::Rect _placedOn;
    /// The words of the step, which the bubble shows once the last ones have faded.
    std::string _words;
    std::optional<SpeechBubbleLayout> _layout;
    RoutineHandle _textFade;
    RoutineHandle _presenterFade;
};

}  // namespace UI
