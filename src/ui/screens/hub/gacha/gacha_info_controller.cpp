/*
 * Shows a pack's name and description and the cards of its drops, which it reduces to one per id
 * and passes to `RewardCardList` in preview mode.
 */
#include "ui/screens/hub/gacha/gacha_info_controller.h"

#include "base/type.h"
#include "engine/ui/text.h"

namespace UI {

void GachaInfoController::Describe(base::Type<GachaInfoController>& type)
{
    type.Base<WindowController>()
        .Field("Title", &GachaInfoController::Title)
        .Field("Description", &GachaInfoController::Description)
        .Field("ScrollView", &GachaInfoController::ScrollView);
}

void GachaInfoController::Init(const Ptr<CatalogData>& pack, const List<Ptr<ProductDrop>>& drops)
{
    Title->SetText(pack->GetLocalizedName());
    Description->SetText(pack->GetLocalizedDesc());

    OrderedMap<std::string, Ptr<TreasureConfig>> byId;
    // `TryAdd` leaves an existing entry alone, so a later drop with the same id adds no second
    // card.
    for (const auto& drop : drops)
        byId.TryAdd(drop->GetID(), New<TreasureConfig>(drop));
    _cards = RewardCardList::Fill(ScrollView, byId.Values(), CardMode::PREVIEW);
}

}  // namespace UI
