/*
 * Declares the screen that a guild's member sees. The public methods and widget references are
 * bound by name in Describe, which is how the template reaches them, while the private part holds
 * the guild, the controller that opened the screen and the state of the tabs. Init has to come
 * before the handlers that need the guild.
 */
#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/guild.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class ButtonBaseController;
class ChatDisplayController;
class GuildInfoDisplayController;
class GuildMainController;
class GuildSearchController;
class TextInputWidgetController;
class TimerWidgetController;
class UserSearchController;

/// A member's guild: its header, the chat and three other tabs, the request for cards and the friendly battle.
class GuildFeedController : public WindowController {
public:
    static void Describe(base::Type<GuildFeedController>& type);

    /// Shows the chat.
    void Init(const Ref<GuildMainController>& mainController, const Ptr<Guild>& guild);

    void OnClickChat();
    void OnClickGuildSearch();
    void OnClickPlayerSearch();
    void OnClickGuildInfo();
    void OnClickRequestCards();
    void OnClickShareReplay();
    void OnClickFriendlyBattle();
    void OnClickCancelBattle();
    void LeaveGuild();
    void OpenGuildChat();
    void OnClickBack();
    /// Shows whether the player may ask for cards, or how long until then.
    void RefreshRequestCardView();

    Ref<engine::Text> Header;
    Ref<ButtonBaseController> ChatButton;
    Ref<ButtonBaseController> GuildSearchButton;
    Ref<ButtonBaseController> PlayerSearchButton;
    Ref<ButtonBaseController> GuildInfoButton;
    Ref<SceneObject> ChatView;
    Ref<SceneObject> GuildSearchView;
    Ref<SceneObject> PlayerSearchView;
    Ref<SceneObject> GuildInfoView;
    // The type is written with UI:: because the member has the same name and would hide it within
    // the class.
    Ref<UI::GuildSearchController> GuildSearchController;
    Ref<UI::UserSearchController> UserSearchController;
    Ref<ChatDisplayController> GuildChatController;
    Ref<UI::GuildInfoDisplayController> GuildInfoDisplayController;
    Ref<engine::Image> GuildIcon;
    Ref<engine::Image> GuildInfoIcon;
    Ref<engine::Text> GuildName;
    Ref<engine::Text> GuildTrophies;
    Ref<engine::Text> GuildOnline;
    // The active state of its object also tells OnClickRequestCards whether the player still has
    // to wait.
    Ref<TimerWidgetController> RequestCardTimer;
    Ref<SceneObject> RequestCardText;
    Ref<SceneObject> RequestCardDarken;
    Ref<SceneObject> RequestBattleButton;
    Ref<SceneObject> CancelBattleButton;
    Ref<SceneObject> WaitingDimmer;
    // This group and the next are optional in the template, so either may be null.
    Ref<SceneObject> DeviceMessageGroup;
    Ref<SceneObject> PCMessageGroup;
    Ref<TextInputWidgetController> ChatInputController;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Selects `button`'s tab and shows `view` under `header`. False when that tab is shown already.
    bool RefreshView(const Ref<ButtonBaseController>& button, const Ref<SceneObject>& view, std::string_view header);
    void ShowHeader();
    void ShowWaiting(bool waiting);
    void OnFriendlyHeroChosen(const Ptr<Character>& hero);
    void OpenFizzChat();

    // Tested before use when leaving the guild or going back, as it may be null.
    Ref<GuildMainController> _mainController;
    Ptr<Guild> _guild;
    // Filled in OnCreated from the public references, so that RefreshView can loop over them.
    List<Ref<ButtonBaseController>> _sideButtons;
    List<Ref<SceneObject>> _guildViews;
    // The view shown last, and null until Init shows the chat. Only RefreshView changes it.
    Ref<SceneObject> _currentView;
};

}  // namespace UI

using UI::GuildFeedController;
