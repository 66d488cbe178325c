#pragma once

#include "client/data/i_consumable.h"
#include "ui/battle/enemy_config.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace UI {

/// An icon with an amount, for an item, a reward, a cost or an enemy. A tap shows its details.
class ItemCellWidgetController : public ScrollViewCell {
public:
    /// In place of a quantity: the item's own.
    static constexpr int OwnQuantity = -1;

    static void Describe(base::Type<ItemCellWidgetController>& type);

    /// A cost, in green once it is met and in red until then. `name` is the item's key.
    void Init(const Ptr<engine::Sprite>& icon, const std::string& name, const std::string& progress, bool complete,
        Consumables::Types type);
    void Init(const Ptr<IConsumable>& item, int QuantityOverride = OwnQuantity, bool showQuantity = true,
        bool hideExtras = false);
    void Init(const EnemyConfig& enemy);
    void Init(const std::string& path, const std::string& text, Consumables::Types type);

    void SetAmountText(const std::string& text);
    void SetName(const std::string& name) { _name = name; }
    void ShowTooltip();

    Ref<engine::Image> Icon;
    Ref<engine::Text> Progress;
    Consumables::Types Type = {};
    Ptr<IConsumable> Item;
    Ref<SceneObject> InventoryGroup;
    Ref<SceneObject> Checkmark;

private:
    void ShowHero() const;
    void ShowItem() const;

    std::string _name;
    Ptr<Character> _character;
    bool _showQuantity = true;
    bool _hideExtras = false;
};

}  // namespace UI

using UI::ItemCellWidgetController;
