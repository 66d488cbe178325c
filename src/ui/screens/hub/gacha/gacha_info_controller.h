#pragma once

#include "client/data/model/store/product_drop.h"
#include "client/data/tables/store/catalog_data.h"
#include "ui/battle/rewards/reward_card_list.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// Shows, as cards, everything that a gacha pack features.
class GachaInfoController : public WindowController {
public:
    static void Describe(base::Type<GachaInfoController>& type);

    /// Of the drops that share an id, it shows the first.
    void Init(const Ptr<CatalogData>& pack, const List<Ptr<ProductDrop>>& drops);

    Ref<engine::Text> Title;
    Ref<engine::Text> Description;
    Ref<::ScrollView> ScrollView;

private:
    Ptr<RewardCardList> _cards;
};

}  // namespace UI

using UI::GachaInfoController;
