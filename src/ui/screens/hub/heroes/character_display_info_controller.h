#pragma once

#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

class ProgressBarWidgetController;

/// A hero's portrait, name and might, beside the team's level. Its template may leave out any part.
class CharacterDisplayInfoController : public Component {
public:
    static void Describe(base::Type<CharacterDisplayInfoController>& type);

    /// Without `stat`, the team is the player's own.
    void Init(const Ptr<Character>& character, const Ptr<UserStat>& stat = {});
    void UpdateCharacterMight(const Ptr<Character>& character);
    void PlayMightPulse();

    /// What the label last showed.
    int CharacterMightValue() const { return _might; }

    Ref<engine::Text> CharacterName;
    Ref<engine::Text> CharacterLevel;
    Ref<engine::Text> CharacterMight;
    Ref<engine::Image> CharacterImage;
    Ref<engine::Image> CharacterAffinity;
    Ref<ProgressBarWidgetController> CharacterXPProgress;
    Ref<engine::ClipPlayer> MightPulse;
    // What is left of the hero's health in Zudazov Ariv.
    Ref<ProgressBarWidgetController> CharacterHealthBar;
    Ref<engine::Text> CharacterHealthText;
    Ref<engine::Image> CharacterHealthImage;

private:
    void ShowTeam(const UserStat& stat);
    void ShowEventHealth(const Character& character);

    int _might = 0;
};

}  // namespace UI

using UI::CharacterDisplayInfoController;
