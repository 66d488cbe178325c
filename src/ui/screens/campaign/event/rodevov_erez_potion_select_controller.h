/*
 * Lets the player pick potions for one campaign battle and pairs that choice with a callback that
 * takes a list of items. The window is also the delegate of its own scroll view, which asks it for
 * the number of cells, the template of each and its contents. Init brings in the campaign row and
 * the callback that the rest of the window depends on.
 */
#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/store/inventory.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/store/item_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class CharacterDisplayInfoController;

/// Before a wave of Zudazov Ariv: which of the event's potions go into the battle. The hero's header shows what the
/// health potion would give back.
class RodevovErezPotionSelectController : public WindowController, public IScrollViewDelegate {
public:
    using FightCallback = std::function<void(List<Ptr<ItemData>>)>;

    static void Describe(base::Type<RodevovErezPotionSelectController>& type);

    void Init(const Ptr<CampaignData>& campaignData, FightCallback onClickFight);
    void Refresh() override;

    void OnClickFight();
    void OnPotionToggle(const Ptr<ItemData>& item);
    void OnPotionBuy(const Ptr<ItemData>& item);

    // Comes from a separate counter, not from the size of _items, so code that changes the list
    // must keep the two in step. Until then it is zero.
    int CellCount() override { return _potionsCount; }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> _scrollView;
    Ref<CharacterDisplayInfoController> _CharacterDisplayController;
    Ref<engine::Text> _fightButtonText;

private:
    void OnCreated() override;
    void HealthPotionSpecialBehaviour(const Ptr<ItemData>& item, bool immediate);
    void ShowHealth(int value, int max, bool growing, bool immediate);
    void OnPotionBought(const Ptr<ItemData>& item);

    Ptr<CampaignData> _campaignData;
    FightCallback _onClickFight;
    Ptr<Character> _selectedCharacter;
    List<Ptr<ItemData>> _items;
    int _potionsCount = 0;
    OrderedMap<std::string, Ptr<InventoryItem>> _itemsDict;
    // Keyed by string, so one key can hold only one chosen potion.
    OrderedMap<std::string, Ptr<ItemData>> _selectedPotions;
};

}  // namespace UI

using UI::RodevovErezPotionSelectController;
