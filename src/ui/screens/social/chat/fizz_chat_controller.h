#pragma once

#include "client/services/chat/fizz_channel.h"
#include "ui/framework/input/input_layer_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class FizzChatDisplayController;
class FizzMainController;

/// The chat window: a button for each room (the public ones, then the guild's), the room shown, and its welcome note.
class FizzChatController : public WindowController, public InputLayerController::IInputLayerListener {
public:
    static constexpr int NoRoom = -1;

    static void Describe(base::Type<FizzChatController>& type);

    void Init(const Ref<FizzMainController>& mainController) { _mainController = mainController; }

    void OnClickBack();
    void OnRoom1Clicked() { LoadRoomMessages(0); }
    void OnRoom2Clicked() { LoadRoomMessages(1); }
    void OnRoom3Clicked() { LoadRoomMessages(2); }
    void OnRoom4Clicked() { LoadRoomMessages(3); }
    void OnRoom5Clicked() { LoadRoomMessages(4); }
    void OnChatRulesButtonClicked();

    /// A touch anywhere on the window puts the welcome note away.
    void OnPointerDown(const PointerEvent&) override { CloseWelcomeNote(); }
    void OnPointerUp(const PointerEvent&) override { CloseWelcomeNote(); }
    void OnBeginDrag(const PointerEvent&) override { CloseWelcomeNote(); }

    /// The index of the room shown, or `NoRoom`.
    int SelectedRoom() const { return lastSelectedRoom; }

    Ref<engine::Text> Header;
    Ref<FizzChatDisplayController> chatDisplayController;
    /// One of each for every room button; index 0 is room 1.
    List<Ref<SceneObject>> RoomButtons;
    List<Ref<engine::Text>> RoomButtonsText;
    List<Ref<SceneObject>> RoomButtonsDarken;
    Ref<SceneObject> DeviceMessageGroup;
    Ref<SceneObject> PCMessageGroup;
    /// Its parent is the note's panel.
    Ref<engine::Text> WelcomeMessage;
    Ref<InputLayerController> WelcomeMessageLayerController;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    void SetupButtons();
    void SelectStartingRoom();
    void LoadRoomMessages(int roomIndex);
    Ptr<FizzChannel> RoomAt(int roomIndex) const;
    void ShowWelcomeNote(const Ptr<FizzChannel>& room);
    void CloseWelcomeNote();

    int lastSelectedRoom = NoRoom;
    Ref<FizzMainController> _mainController;
};

}  // namespace UI

using UI::FizzChatController;
