#pragma once

#include "client/services/user_records.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class CardCellWidget;
class CharacterDisplayInfoController;

/// A player's profile: league, level, guild, trophies, progress and the chosen hero's cards. The guild's leader may
/// remove a member from it.
class UserProfileController : public WindowController {
public:
    static void Describe(base::Type<UserProfileController>& type);
    /// Asks for the player's profile behind the busy indicator, and opens it on the popup layer; a nickname that the
    /// server knows nothing of is told as such. An empty nickname does nothing.
    static void OpenFor(const std::string& nickname, engine::Component* asker);

    void Init(const Ptr<UserProfileResponse>& userProfile);
    bool CanKick() const;
    void OnClickKick();
    void KickUser();

    Ref<SceneObject> KickButton;
    Ref<engine::Image> LeagueIcon;
    Ref<engine::Text> NicknameFirst;
    Ref<engine::Text> NicknameLast;
    Ref<engine::Text> UserLevel;
    Ref<engine::Image> GuildIcon;
    Ref<engine::Text> GuildName;
    Ref<engine::Text> GuildStatus;
    Ref<engine::Text> TrophyCount;
    Ref<engine::Text> WinCount;
    Ref<engine::Text> HighestTrophyCount;
    Ref<engine::Text> RRWavesCompletedCount;
    Ref<CharacterDisplayInfoController> CharDisplayController;
    Ref<CardCellWidget> InnateAbility;
    List<Ref<CardCellWidget>> EquippedAbilities;
    List<Ref<CardCellWidget>> EquippedCompanions;

private:
    void FillCards();
    std::string Nickname() const;

    Ptr<UserProfileResponse> _userProfile;
};

}  // namespace UI
