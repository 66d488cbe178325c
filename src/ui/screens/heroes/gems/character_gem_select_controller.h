/*
 * Declares the gem picker, which is its own scroll view's delegate. The cell count and the cells
 * both come from the shown list, so the view has to be marked dirty whenever that list changes.
 */
#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/store/inventory.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/heroes/gems/gem_button_controller.h"

namespace UI {

/// Lists the player's gems by family, and sockets the chosen one.
class CharacterGemSelectController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<CharacterGemSelectController>& type);

    void Init(const Ptr<Character>& hero, const Ptr<Inventory>& inventory, Action onSocketed);
    void Refresh() override;
    void SelectGemType(const Ptr<GemData>& family) { ShowFamily(family->Type); }
    void OpenCraftGems();
    void OnGemSocketed(const Ptr<GemData>& gem);
    void SocketGem();

    int CellCount() override { return _shown.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<SceneObject> GemTypeButtonsContainer;
    Ref<SceneObject> NoGemsObject;
    Ref<ScrollView> SelectGemScrollView;

private:
    // Pairs the inventory entry, which has the quantity, with the table's row, which has the type,
    // tier and cost.
    struct OwnedGem {
        Ptr<InventoryItem> Item;
        Ptr<GemData> Gem;
    };

    std::string FamilyToShow() const;
    void ShowFamily(const std::string& type);
    Routine RefreshAfter(Ref<WindowController> window);

    Ptr<Character> _hero;
    Ptr<Inventory> _inventory;
    Action _onSocketed;
    Ptr<GemData> _chosenGem;
    List<OwnedGem> _owned;
    // The owned gems of one family, by rising tier. Its first entry also tells Refresh which
    // family to keep open.
    List<OwnedGem> _shown;
    GemButtonController::Buttons _familyButtons;
};

}  // namespace UI
