#pragma once

#include "client/data/tables/progress/campaign_data.h"
#include "engine/scene/component.h"

/// Plays the first campaign battles one after another with fixed heroes, for showing the game. Each `Open` starts one.
/// Campaign rows without a battle are passed over, so `DemoIndex` counts battles.
class DemoFlow : public Component {
public:
    static constexpr int MAX_DEMOINDEX = 7;

    static void Open();

    /// The battle that comes next; 0 shows the list.
    static inline int DemoIndex = 0;
    /// A lost battle is played again.
    static inline bool LastFightWon = false;

protected:
    void OnStarted() override;
    void Tick() override;

private:
    /// Of the battles that the demo plays.
    int LastIndex() const;
    void StartBattle();

    std::string _selectedCharacter;
    Ptr<CampaignData> _selectedCampaign;
    List<Ptr<CampaignData>> _loadedCampaigns;
};
