/*
 * Fills in one row of a list tooltip in a single call: it takes the row's size from the caller,
 * picks one of two text objects, with the icon beside the second, and hides the unused ones.
 */
#include "ui/framework/tooltips/rows/tooltip_item_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"

void TooltipItemController::Describe(base::Type<TooltipItemController>& type)
{
    type.Base<Component>()
        .Field("ItemText", &TooltipItemController::ItemText)
        .Field("ItemIcon", &TooltipItemController::ItemIcon)
        .Field("TextWithIcon", &TooltipItemController::TextWithIcon)
        .Field("Line", &TooltipItemController::Line)
        .Field("LayoutElement", &TooltipItemController::LayoutElement);
}

void TooltipItemController::SetUpItem(const Config& config, float preferredWidth, float preferredHeight, bool lastItem)
{
    LayoutElement->SetPreferredWidth(preferredWidth);
    LayoutElement->SetPreferredHeight(preferredHeight);

    (config.TextOnly ? ItemText : TextWithIcon)->SetText(config.ItemText);
    if (!config.TextOnly)
        ItemIcon->SetSprite(config.Icon);
    // The icon and both texts are switched on every call, so the row does not depend on which of
    // them its template shows.
    ItemText->Object()->SetActive(config.TextOnly);
    ItemIcon->Object()->SetActive(!config.TextOnly);
    TextWithIcon->Object()->SetActive(!config.TextOnly);
    if (lastItem)
        Line->SetActive(false);
}
