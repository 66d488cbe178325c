#pragma once

#include "app/modes/main_mode.h"
#include "base/ordered_map.h"
#include "client/data/tables/progress/campaign_data.h"

class AbilityController;

/// The prototype of the way into a battle: a rule set, a hero, its cards and a quest, a page each.
class ProtoPreBattleScreen : public Component {
public:
    enum class ScreenStates {
        VERSION_SELECT,
        CHARACTER_SELECT,
        ABILITY_SELECT,
        CHARMS_SELECT,
        CHARMS_ENHANCE,
        CHARMS_SOCKET,
        SPELL_BOOK,
        GEMS_COMBINE,
        QUEST_SELECT,
        LOAD_GAME,
        TEST_SCREEN,
        PVP_MATCH,
    };

    static constexpr int VersionCount = 4;

    static Ref<ProtoPreBattleScreen> Open(Ptr<MainMode::Config> config);
    /// The selected hero has a card to fight with.
    static bool CanSelectQuest();
    static void DrawInventory();

    ScreenStates ScreenState() const { return _screenState; }
    bool CanStartGame() const { return CanSelectQuest() && _selectedCampaign; }
    void StartGame();
    void StartArena();
    void BackToAbility();
    void DestroyMap();
    void CleanUp() { Destroy(_mapCanvas); }

    void SelectCampaign(Ptr<CampaignData> campaign) { _selectedCampaign = std::move(campaign); }
    /// Each of these clears the selection when it is that already.
    void SelectAbility(const std::string& id);
    void SelectCharm(const std::string& id);
    void SelectGem(const std::string& id);
    void SelectCharacter(const std::string& id);
    /// Forgets the selected ability, charm and gem.
    void ResetSelection();

    static inline int GameplayVersion = 0;

protected:
    void Tick() override;

private:
    /// The places in the bottom row, from the left.
    enum class Slot { Back, ExtraA, ExtraB, ExtraC, ExtraD, Next };

    void DrawVersionSelect();
    void DrawCharacterSelect();
    void DrawAbilitySelect();
    void DrawQuestSelect();
    /// Back to the abilities, and into the battle of the chosen campaign row once there is one.
    void DrawQuestButtons();
    /// The player's purse, and the way back to the abilities.
    void DrawTestScreen();
    void BottomButton(Slot slot, const std::string& text, const std::function<void()>& action);
    void BottomButton(Slot slot, const std::string& text, ScreenStates page);
    void LoadAbilityPrefs();
    void ShowMainCamera();

    ScreenStates _screenState = ScreenStates::VERSION_SELECT;
    std::string _selectedCharacterID;
    std::string _selectedAbilityID;
    std::string _selectedCharmID;
    std::string _selectedGemID;
    Ptr<CampaignData> _selectedCampaign;
    OrderedMap<std::string, Ref<AbilityController>> _abilityPrefs;
    Ref<SceneObject> _mapCanvas;
    Ref<SceneObject> _mainCamera;
    bool _mapSetUp = false;
    Ptr<MainMode::Config> _modeConfig;
};
