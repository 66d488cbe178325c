/*
 * Runs the chat window's room buttons and hands the chosen room to the display controller.
 * Starting the window, or a change of the guild's channel, calls SetupButtons, which labels the
 * buttons and then loads a starting room. A button and its room share one index, the public
 * channels in order and the guild's room right after them, and RoomAt relies on this. Clicks and
 * the setup both end in LoadRoomMessages, which updates the header, the welcome note, the message
 * list and the darkened buttons together.
 */
#include "ui/screens/social/chat/fizz_chat_controller.h"

#include "app/modes/fizz_chat_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/services/chat/fizz_manager.h"
#include "engine/ui/text.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/audio_manager.h"
#include "ui/screens/social/chat/fizz_chat_display_controller.h"
#include "ui/screens/social/chat/fizz_main_controller.h"

namespace UI {

namespace {

/// Whether the chat was opened from the guild, whose room then comes first.
bool CameFromGuild()
{
    const auto config = GameModeManager::Instance()->CurrentModeData.As<FizzChatModeConfig>();
    // Mode data of another type leaves config null, and the chat then counts as not opened from
    // the guild.
    return config && config->PrevModeType == GameModeType::GuildMode;
}

/// The key of the mark that the player has seen a room's welcome note on this device.
std::string WelcomeNoteKey(const Ptr<FizzChannel>& room)
{
    // The user's id is in the key, so two accounts on one device each get the note: room "7" and
    // user "42" give "7_42".
    return room->Id() + "_" + ClientManager::Instance()->User()->Id;
}

}  // namespace

void FizzChatController::Describe(base::Type<FizzChatController>& type)
{
    type.Base<WindowController>()
        .Field("Header", &FizzChatController::Header)
        .Field("chatDisplayController", &FizzChatController::chatDisplayController)
        .Field("RoomButtons", &FizzChatController::RoomButtons)
        .Field("RoomButtonsText", &FizzChatController::RoomButtonsText)
        .Field("RoomButtonsDarken", &FizzChatController::RoomButtonsDarken)
        .OptionalField("DeviceMessageGroup", &FizzChatController::DeviceMessageGroup)
        .OptionalField("PCMessageGroup", &FizzChatController::PCMessageGroup)
        .Field("WelcomeMessage", &FizzChatController::WelcomeMessage)
        .Field("WelcomeMessageLayerController", &FizzChatController::WelcomeMessageLayerController)
        .Method("OnClickBack", &FizzChatController::OnClickBack)
        .Method("OnRoom1Clicked", &FizzChatController::OnRoom1Clicked)
        .Method("OnRoom2Clicked", &FizzChatController::OnRoom2Clicked)
        .Method("OnRoom3Clicked", &FizzChatController::OnRoom3Clicked)
        .Method("OnRoom4Clicked", &FizzChatController::OnRoom4Clicked)
        .Method("OnRoom5Clicked", &FizzChatController::OnRoom5Clicked)
        .Method("OnChatRulesButtonClicked", &FizzChatController::OnChatRulesButtonClicked);
}

void FizzChatController::OnCreated()
{
    WindowController::OnCreated();
    // The switch needs both groups, so a layout with only one of them keeps it as it was set up.
    if (DeviceMessageGroup && PCMessageGroup) {
        DeviceMessageGroup->SetActive(true);
        PCMessageGroup->SetActive(false);
    }
    CloseWelcomeNote();
    // Registering as the layer's listener is what brings touches to the pointer handlers that
    // close the note.
    WelcomeMessageLayerController->AddListener(this);
}

void FizzChatController::OnEnabled()
{
    WindowController::OnEnabled();
    // The guild's room can appear, change or go while the window is open, so the buttons are then
    // built again from scratch.
    FizzManager::Instance()->GuildChannelUpdated.Add(this, &FizzChatController::SetupButtons);
}

void FizzChatController::OnDisabled()
{
    // The manager may already be gone when the window is disabled, hence the check before the
    // handler is removed.
    if (const auto fizz = FizzManager::Instance())
        fizz->GuildChannelUpdated.Remove(this, &FizzChatController::SetupButtons);
    WindowController::OnDisabled();
}

void FizzChatController::OnStarted()
{
    // The mode has closed the top bar already, and the window covers the scene: the base's full-screen step is not
    // wanted here, so it is not called.
    SetupButtons();
}

void FizzChatController::OnClickBack()
{
    // Until Init has passed the main controller, the back button does nothing.
    if (_mainController)
        _mainController->QuitFizzMode();
}

void FizzChatController::SetupButtons()
{
    const Ref<FizzManager> fizz = FizzManager::Instance();
    fizz->CheckForGuild();

    // Forgetting the selection keeps LoadRoomMessages from returning early when the same index is
    // chosen again, as its room or title may have changed.
    lastSelectedRoom = NoRoom;
    for (const auto& button : RoomButtons)
        button->SetActive(false);

    int next = 0;
    for (const auto& room : fizz->Channels()) {
        // Rooms beyond the last button get none. With 5 buttons and 5 public channels, the guild's
        // room has no button either.
        if (next >= RoomButtons.Count())
            break;
        RoomButtons[next]->SetActive(true);
        // The flag is reset because an earlier setup may have used this button for the guild,
        // whose title is literal.
        RoomButtonsText[next]->SetLiteral(false);
        RoomButtonsText[next]->SetText(Localize(room->Data()->TitleLocId));
        ++next;
    }
    // The guild room's title is the guild's name, which a player chose.
    if (const auto guild = fizz->GuildChannel(); guild && next < RoomButtons.Count()) {
        RoomButtons[next]->SetActive(true);
        RoomButtonsText[next]->SetLiteral(true);
        RoomButtonsText[next]->SetText(guild->Data()->TitleLocId);
    }
    SelectStartingRoom();
}

void FizzChatController::SelectStartingRoom()
{
    const int guildRoom = FizzManager::Instance()->Channels().Count();
    // With 3 public channels the guild's room is index 3. The cap keeps the index on an existing
    // button: 6 channels and 5 buttons give 4, which is then a public room.
    const int room = std::min(CameFromGuild() ? guildRoom : 0, RoomButtons.Count() - 1);
    LoadRoomMessages(room);
}

Ptr<FizzChannel> FizzChatController::RoomAt(int roomIndex) const
{
    const Ref<FizzManager> fizz = FizzManager::Instance();
    if (roomIndex < 0)
        return nullptr;
    if (roomIndex < fizz->Channels().Count())
        return fizz->Channels()[roomIndex];
    // Any index past the public channels means the guild's room, and null when there is none.
    // SetupButtons hides the buttons after it, so only the first such index can be clicked.
    return fizz->GuildChannel();
}

void FizzChatController::LoadRoomMessages(int roomIndex)
{
    if (roomIndex == lastSelectedRoom)
        return;
    const Ptr<FizzChannel> room = RoomAt(roomIndex);
    // Leaving before anything is changed keeps the header, list and selection in step with the
    // room already shown.
    if (!room)
        return;

    const bool isGuildRoom = room == FizzManager::Instance()->GuildChannel();
    Header->SetLiteral(isGuildRoom);
    Header->SetText(isGuildRoom ? room->Data()->TitleLocId : Localize(room->Data()->TitleLocId));
    ShowWelcomeNote(room);
    chatDisplayController->Init(room->Id());
    // The cover lies on each button except the chosen one.
    for (int i = 0; i < RoomButtonsDarken.Count(); ++i)
        RoomButtonsDarken[i]->SetActive(i != roomIndex);
    lastSelectedRoom = roomIndex;
}

void FizzChatController::ShowWelcomeNote(const Ptr<FizzChannel>& room)
{
    const std::string key = WelcomeNoteKey(room);
    // A stored 0 counts as not yet seen, the same as a key that was never written.
    if (room->Data()->WelcomeNoteEnable == 0 || platform::Preferences::GetInt(key) != 0)
        return;
    WelcomeMessageLayerController->Object()->SetActive(true);
    WelcomeMessage->Object()->Parent()->SetActive(true);
    WelcomeMessage->SetText(Localize(room->Data()->WelcomeNoteLocId));
    // The mark is written and saved when the note appears, not when it is closed, so the note does
    // not come back if the game ends while it is open.
    platform::Preferences::SetInt(key, 1);
    platform::Preferences::Save();
}

// One gesture can call this several times, through pointer down, drag and up, so it must stay
// harmless when the note is already hidden.
void FizzChatController::CloseWelcomeNote()
{
    WelcomeMessage->Object()->Parent()->SetActive(false);
    WelcomeMessageLayerController->Object()->SetActive(false);
}

void FizzChatController::OnChatRulesButtonClicked()
{
    AudioManager::PlaySound("hub_mailbox");
    WindowsManager::Open<WindowController>(ConstantsManager::CM::FIZZ_CHAT_RULES_TEMPLATE, UILayer::POPUP);
}

}  // namespace UI
