#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/tables/progress/experience_data.h"
#include "engine/scene/color.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}

namespace UI {

class FXUIController;
class LevelUpStatsDisplayController;
class LevelUpStatWidgetController;
class NodePopupTreasuresController;

/// Celebrates a new level of the player, or of one hero. Each of its two templates has the parts for one of them.
class LevelUpPopupController : public WindowController {
public:
    static void Describe(base::Type<LevelUpPopupController>& type);

    /// Opens the player's variant, which also credits the level's rewards to the caches.
    static Ref<LevelUpPopupController> OpenForTeam(int level);

    /// Without heroes, it is the player's level.
    void Init(int level, const Ptr<Character>& oldCharacter = {}, const Ptr<Character>& newCharacter = {});
    void OnClickNext();

    Ref<engine::Text> Level;

    // For a hero.
    Ref<engine::Text> Name;
    Ref<engine::Image> Icon;
    Ref<LevelUpStatsDisplayController> Stats;
    Ref<LevelUpStatWidgetController> Might;
    Color Row1Color;
    Color Row2Color;

    // For the player.
    Ref<engine::Text> PreviousLevel;
    Ref<engine::Text> CurrentLevel;
    Ref<engine::Text> PreviousEnergy;
    Ref<engine::Text> CurrentEnergy;
    Ref<engine::Text> FeaturesUnlocked;
    Ref<NodePopupTreasuresController> RewardsList;
    Ref<engine::CanvasGroup> TreasureCanvasGroup;
    Ref<FXUIController> LevelUpFX;

private:
    void ShowHero(const Ptr<Character>& before, const Ptr<Character>& after);
    void ShowTeam();
    void GrantRewards(const PlayerExperienceData& row);
    void OnEffectFinished();

    int currentLevel = 0;
};

}  // namespace UI

using UI::LevelUpPopupController;
