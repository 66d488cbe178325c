/*
 * Fills a small cell from one of four sources and opens the popup that fits when the cell is
 * tapped. The Init overloads leave behind what the tap needs: Type, and with it Item, _character
 * or _name. ShowTooltip reads Type to choose between the hero path and the item path. The item
 * path takes Item first and looks _name up in the items table otherwise, so a cell without Item
 * needs a name from Init or SetName before its tap can show anything.
 */
#include "ui/battle/rewards/item_cell_widget_controller.h"

#include "base/keep.h"
#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/store/item_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/heroes/i_character_info_popup.h"
#include "ui/battle/rewards/item_view_controller.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

constexpr Color Met{0, 1, 0, 1};
constexpr Color Lacking{1, 0, 0, 1};

Ptr<engine::Sprite> RibbonIcon(const std::string& name)
{
    return UIManager::LoadSprite("UI/CommonIcons/Ribbon/icon_" + name);
}

// Tries up to three names and takes the first that loads. For model "chr_wolf" that is "wolf"; if
// it has no icon, ID "wolf2" gives "wolf" and finally "wolf2". Just one digit is dropped, so
// "wolf12" becomes "wolf1". The result is null if the last name fails too.
Ptr<engine::Sprite> EnemyIcon(const Character& enemy)
{
    if (const auto icon = RibbonIcon(base::Replace(enemy.GetCharacterData()->ModelID, "chr_", "")))
        return icon;

    // A numbered variant looks like the enemy that it is a variant of.
    if (!enemy.ID.empty() && std::isdigit(static_cast<unsigned char>(enemy.ID.back()))) {
        const std::string family = enemy.ID.substr(0, enemy.ID.size() - 1);
        base::LogWarning(">>> icon id: {}", family);
        if (const auto icon = RibbonIcon(family))
            return icon;
    }
    return RibbonIcon(enemy.ID);
}

}  // namespace

void ItemCellWidgetController::Describe(base::Type<ItemCellWidgetController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("Icon", &ItemCellWidgetController::Icon)
        .OptionalField("Progress", &ItemCellWidgetController::Progress)
        .Field("Type", &ItemCellWidgetController::Type)
        .OptionalField("InventoryGroup", &ItemCellWidgetController::InventoryGroup)
        .OptionalField("Checkmark", &ItemCellWidgetController::Checkmark)
        .Method("ShowTooltip", &ItemCellWidgetController::ShowTooltip);
}

void ItemCellWidgetController::Init(const Ptr<engine::Sprite>& icon, const std::string& name,
    const std::string& progress, bool complete, Consumables::Types type)
{
    Icon->SetSprite(icon);
    _name = name;
    Type = type;
    // This overload writes to Progress without a test, so a cell that shows a cost needs a
    // template with that text.
    Progress->SetText(progress);
    Progress->SetColor(complete ? Met : Lacking);
}

void ItemCellWidgetController::Init(
    const Ptr<IConsumable>& item, int QuantityOverride, bool showQuantity, bool hideExtras)
{
    Item = item;
    _showQuantity = showQuantity;
    _hideExtras = hideExtras;
    if (InventoryGroup)
        InventoryGroup->SetActive(showQuantity);
    // A null item is still stored, which clears Item, but the icon, the amount and Type keep their
    // former values.
    if (!item)
        return;

    Icon->SetSprite(RewardDisplay::IconOf(*item));
    // Zero is a real amount here and only a negative override means the item's own. With 3 in the
    // item, an override of 5 shows 5, 0 shows 0 and -1 shows 3.
    SetAmountText(RewardDisplay::Times(QuantityOverride < 0 ? item->GetQuantity() : QuantityOverride));
    Type = item->ConsumableType();
}

void ItemCellWidgetController::Init(const EnemyConfig& enemy)
{
    _character = enemy.Character;
    SetAmountText(RewardDisplay::Times(enemy.Count));
    Icon->SetSprite(EnemyIcon(*enemy.Character));
    Type = Consumables::Types::Character;
}

void ItemCellWidgetController::Init(const std::string& path, const std::string& text, Consumables::Types type)
{
    SetAmountText(text);
    Type = type;
    // The text and the type are set at once, while the icon may arrive later. The callback
    // therefore holds its own copy of the path, because the reference may no longer be valid by
    // then.
    UIManager::LoadSpriteAsync(path, WhileAlive(this, [this, path](Ptr<engine::Sprite> icon) {
        if (icon)
            Icon->SetSprite(icon);
        else
            base::LogError("Icon at path is null: {}", path);
    }));
}

void ItemCellWidgetController::SetAmountText(const std::string& text)
{
    if (Progress)
        Progress->SetText(text);
}

void ItemCellWidgetController::ShowTooltip()
{
    if (Type == Consumables::Types::Character)
        ShowHero();
    else
        ShowItem();
}

// A character kept by the enemy overload wins. Without one, a hero of level 1 is built from the ID
// of Item, and with neither there is no popup.
void ItemCellWidgetController::ShowHero() const
{
    // A hero that is shown as a reward comes without a record.
    const auto hero = _character || !Item ? _character : Character::CreateById(Item->GetID(), 1);
    if (!hero)
        return;
    if (const auto popup = WindowsManager::Open<ICharacterInfoPopup>(CM::TOOLTIP_ENEMYVIEW_TEMPLATE, UILayer::POPUP))
        popup->Init(hero);
}

void ItemCellWidgetController::ShowItem() const
{
    const Ptr<IConsumable> item = Item ? Item : Ptr<IConsumable>(Tables()->Items->FindByPK(_name));
    if (!item)
        return;
    if (const auto popup = WindowsManager::Open<ItemViewController>(CM::TOOLTIP_ITEMVIEW_TEMPLATE, UILayer::POPUP))
        popup->Init(item, _hideExtras, _showQuantity);
}

}  // namespace UI
