/*
 * Shows either an ability's picture with its rarity or an empty, optionally locked slot. Init and
 * InitEmpty both go through ShowFrame, which sets ring, gem and lock together, so one widget can
 * switch between the two states.
 */
#include "ui/battle/cards/ability_icon_widget_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "engine/ui/image.h"
#include "ui/battle/cards/card_art.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void AbilityIconWidgetController::Describe(base::Type<AbilityIconWidgetController>& type)
{
    type.Base<IconWidgetBaseController>()
        .OptionalField("RarityItem", &AbilityIconWidgetController::RarityItem)
        .OptionalField("FrameItem", &AbilityIconWidgetController::FrameItem)
        .OptionalField("LockItem", &AbilityIconWidgetController::LockItem);
}

void AbilityIconWidgetController::Init(const Ptr<Ability>& ability)
{
    ShowFrame(CM::RING_ICON, true, false);
    // Init loads the gem for the ability's rarity; an empty slot merely hides the gem object and
    // leaves its sprite alone.
    if (RarityItem)
        RarityItem->SetSprite(CardArt::RarityGem(ability->Rarity()));
    Icon->SetSprite(CardArt::Picture(ability->IconPath()));
}

void AbilityIconWidgetController::InitEmpty(bool locked)
{
    ShowFrame(CM::RING_EMPTY, false, locked);
    Icon->SetSprite(CardArt::Named(CM::RING_BG));
}

void AbilityIconWidgetController::ShowFrame(std::string_view ring, bool hasRarity, bool locked)
{
    // Each part but the icon is optional, and a layout without it skips that step.
    if (FrameItem)
        FrameItem->SetSprite(CardArt::Named(ring));
    if (RarityItem)
        RarityItem->Object()->SetActive(hasRarity);
    if (LockItem)
        LockItem->SetActive(locked);
}

}  // namespace UI
