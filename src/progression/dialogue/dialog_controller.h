#pragma once

#include "base/ordered_map.h"
#include "client/data/tables/progress/dialogue_data.h"
#include "progression/dialogue/portrait_controller.h"

#include <array>

namespace engine {
class Animator;
class Image;
class Text;
}

namespace UI {
class FXUIController;
}

namespace Dialogs {

/// Plays the lines of a dialogue: it moves the portraits into place, types the line, and waits for a tap.
class DialogController : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(base::Type<DialogController>& type);

    void Show(List<Ptr<DialogueData>> lines);
    /// Finishes the typing, or else goes to the next line.
    void OnTapScreen();
    void OnSkipAll();
    void FadeOut(Action onComplete);

    Ref<engine::Animator> Animator;
    Ref<PortraitController> LeftBack;
    Ref<PortraitController> LeftFront;
    Ref<PortraitController> RightBack;
    Ref<PortraitController> RightFront;
    Ref<engine::Text> Name;
    Ref<engine::Text> Dialog;
    Ref<engine::Image> Background;
    Ref<engine::Animator> BubbleAnimator;
    /// Its "Active" is true unless the speaker stands on the left.
    Ref<engine::Animator> BubbleArrowAnimator;
    Ref<engine::Image> TailImage;
    Color ActiveColor;
    Color InactiveColor;
    Ref<UI::FXUIController> LeftFXController;
    Ref<UI::FXUIController> RightFXController;
    Ref<SceneObject> LeftOffScreen;
    Ref<SceneObject> RightOffScreen;

private:
    static constexpr int PlaceCount = 4;

    /// What the current line asks of one place.
    struct Cue {
        Ref<PortraitController> Place;
        std::string Portrait;
        std::string Transition;
        Ref<SceneObject> OffScreen;
    };
    using Cues = std::array<Cue, PlaceCount>;

    void OnDestroyed() override;

    void DisplayDialog(int index);
    void End();
    /// In the order by which the table's transitions count the places.
    Cues CuesOfLine() const;
    bool IsSpeaker(const std::string& portrait) const;
    void MovePortraits(const Cues& cues);
    void SetPortrait(const Cue& cue);
    void CheckCharacterAndSetPortrait(const Cue& cue, Action then);
    void ShowBubble(const Cues& cues);
    void PlayEffect();
    Routine Type();
    void FinishTyping();
    void ReportLine(bool skipped) const;

    List<Ptr<DialogueData>> _lines;
    int _index = 0;
    /// Empty once the dialogue is over.
    Ptr<DialogueData> _line;
    std::string _currentSpeaker;
    /// By character id.
    OrderedMap<std::string, Ref<PortraitController>> _portraitMap;
    int _finishedTransitions = 0;
    bool _typing = false;
    RoutineHandle _typist;
};

}  // namespace Dialogs
