/*
 * Fills one ingredient cell with an icon and a count: 2 held of 3 needed reads "2/3". The caller
 * supplies both numbers, and a surplus is shown as it is, such as "5/3".
 */
#include "ui/screens/heroes/gems/recipe_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

void RecipeCellController::Describe(base::Type<RecipeCellController>& type)
{
    type.Base<Component>()
        .Field("Icon", &RecipeCellController::Icon)
        .Field("Level", &RecipeCellController::Level)
        .OptionalField("Locked", &RecipeCellController::Locked);
}

void RecipeCellController::Init(const std::string& id, int have, int needed)
{
    Icon->SetSprite(UIManager::LoadSprite(id));
    Level->SetText(Format("{0}/{1}", have, needed));
}
