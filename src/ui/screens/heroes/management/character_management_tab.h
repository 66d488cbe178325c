#pragma once

#include "ui/framework/windows/window_controller.h"
#include "ui/screens/heroes/management/character_management_controller.h"

namespace engine {
class Text;
}

namespace UI {

class StatsDisplayController;

/// The base of hero management's tabs. It fills those parts of the hero's sheet that the template has.
class CharacterManagementTab : public WindowController {
public:
    static void Describe(base::Type<CharacterManagementTab>& type);

    void Init(const Ref<CharacterManagementController>& managementController);
    /// Does nothing while no hero is managed.
    void Refresh() final;
    void OpenStatsInfo();

    Ref<engine::Text> CharacterName;
    Ref<SceneObject> EvoIconsContainer;
    Ref<StatsDisplayController> StatsDisplay;
    Ref<engine::Text> MightText;

protected:
    /// Draws what is the tab's own.
    virtual void Show(const Ptr<Character>& hero) = 0;

    Ref<CharacterManagementController> Management() const { return _management; }
    Ptr<Character> Hero() const { return _management->SelectedCharacter(); }
    /// How many evolutions a hero has, the first included.
    static int EvolutionCount();
    /// Calls back whatever the outcome, once the hero's record is up to date.
    void Drink(const Ptr<InventoryItem>& potion, Action onDone);

private:
    void ShowSheet(const Ptr<Character>& hero);
    void ShowEvolutionPips(int level);

    Ref<CharacterManagementController> _management;
};

}  // namespace UI
