#pragma once

#include "client/data/model/store/inventory.h"
#include "client/data/tables/store/catalog_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

struct MainModeConfig;

namespace engine {
class ClipPlayer;
}

class FX;

namespace UI {

class NewGachaWidgetController;

/// The gacha: a banner for each pack, in front of the hub's well, on which the effects of a pull play.
class NewGachaController : public WindowController, public IScrollViewDelegate {
public:
    static constexpr auto EC_ITEM_QUICK = "ec_gacha_reveal_item_quick_default";
    static constexpr auto EC_COMMON_QUICK = "ec_gacha_reveal_common_quick_default";
    static constexpr auto EC_COMMON_SLOW = "ec_gacha_reveal_common_slow_default";
    static constexpr auto EC_UNCOMMON_QUICK = "ec_gacha_reveal_uncommon_quick_default";
    static constexpr auto EC_UNCOMMON_SLOW = "ec_gacha_reveal_uncommon_slow_default";
    static constexpr auto EC_RARE_QUICK = "ec_gacha_reveal_rare_quick_default";
    static constexpr auto EC_RARE_SLOW = "ec_gacha_reveal_rare_slow_default";
    static constexpr auto EC_EPIC_SLOW = "ec_gacha_reveal_epic_slow_default";
    static constexpr auto EC_LEGENDARY_SLOW = "ec_gacha_reveal_legendary_slow_default";

    static void Describe(base::Type<NewGachaController>& type);
    /// Empty for an ability whose rarity has none.
    static std::string_view RevealEffectFor(const IConsumable& reward, bool isNew);
    /// Sends a named message to the current mode.
    static void TellMode(std::string_view message);

    void Init(const Ptr<MainModeConfig>& config);
    /// Takes over the music, reloads the products and brings the banners in, with input blocked until then.
    /// A `FreeCoin` in the mode's config is pulled instead.
    void Refresh() override;
    /// These call back once the banners have come or gone.
    void Show(const Action& onShown);
    void Hide(const Action& onHidden);
    /// Reloads the products and the banners.
    void OnPurchase(const Action& onReloaded);
    void ToggleGachaSelection(bool on);

    /// Calls back when the coin is in the well, or at once without the effect.
    void PlayCoinToss(const std::string& ecfx, const Action& onTossed);
    /// False when there is no such effect.
    bool PlayFX(std::string_view id);

    int CellCount() override { return _catalog.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<engine::ClipPlayer> anim;
    /// As of the last purchase.
    Ptr<Inventory> PlayerInventory;
    Ref<::ScrollView> ScrollView;

protected:
    void OnDestroyed() override;

private:
    void OnProductsLoaded();
    void BringBannersIn();
    Routine PullForFree(std::string productId);
    Routine PlayClip(std::string clip, Action onPlayed);
    Ref<FX> LoadEffect(std::string_view id) const;

    Ptr<MainModeConfig> _config;
    /// A row for each pack.
    List<Ptr<CatalogData>> _catalog;
    Ref<SceneObject> _gachaStage;
    List<Ref<NewGachaWidgetController>> _bannerControllers;
};

}  // namespace UI

using UI::NewGachaController;
