#pragma once

#include "client/data/model/heroes/ability.h"
#include "client/data/tables/progress/campaign_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

class AbilityCardPopupController;

/// Lists where more copies of a card can be found, and takes the player there.
class AbilityCardLocationsController : public Component, public IScrollViewDelegate {
public:
    /// A node of the campaign, or else the gacha.
    struct LocationSlotConfig {
        Ptr<CampaignData> LocationData = {};
        int Amount = -1;
        /// The node would drop its treasure now.
        bool Available = false;
        bool CampaignMode = true;
        bool OpenGacha = false;
    };

    static void Describe(base::Type<AbilityCardLocationsController>& type);

    void Init(const Ptr<Ability>& ability, const Ref<AbilityCardPopupController>& popup);
    bool IsInitialized() const { return _isInitialized; }
    void GoToNode(const LocationSlotConfig& location);
    bool WasAbilityAcquiredFromLocation(const Ptr<CampaignData>& row) const;

    int CellCount() override { return _locationSlotConfig.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

protected:
    void OnCreated() override { ScrollView->SetDelegate(this); }
    void OnEnabled() override { ScrollView->SetDirty(); }

private:
    void GoToCampaign(const Ptr<CampaignData>& row);
    std::function<void()> ClosingPopup() const;

    Ref<::ScrollView> ScrollView;
    bool _isInitialized = false;
    List<LocationSlotConfig> _locationSlotConfig;
    Ptr<Ability> _ability;
    Ref<AbilityCardPopupController> _cardViewController;
};

}  // namespace UI
