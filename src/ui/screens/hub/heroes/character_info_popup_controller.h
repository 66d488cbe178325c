#pragma once

#include "client/data/model/store/i_generic_product.h"
#include "client/data/tables/battle/character_data.h"
#include "ui/battle/heroes/i_character_info_popup.h"
#include "ui/battle/i_battle_info_popup.h"
#include "ui/framework/widgets/buttons/tabs_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class RectTransform;
class Text;
}

namespace UI {

class CharacterStatScrollview;
class CurrencyBoxWidget;
class StatsDisplayController;

/// Tells of a hero or an enemy: the card, and tabs for the description, the statistics and the effects. It can also
/// offer the hero for sale. A template that only shows the card needs nothing but `CardContainer`.
class CharacterInfoPopupController : public WindowController,
                                     public ICharacterInfoPopup,
                                     public IActorInfoPopup,
                                     public ITabsControllerListener {
public:
    /// In the order of the tabs.
    enum class PopupState { Description, Stats, StatusEffects };
    using BuyAction = std::function<void(Ptr<IGenericProduct>)>;

    static void Describe(base::Type<CharacterInfoPopupController>& type);

    void Init(const Ref<ActorController>& actor) override;
    void Init(const Ptr<Character>& character) override;
    void InitByCharacterBase(const Ptr<Character>& character) override;
    /// Closes when there is no product.
    void InitStoreView(const Ptr<Character>& character, const Ptr<IGenericProduct>& product, BuyAction buyAction);

    bool IsHeroCharacter() const { return CharacterData::IsHeroCharacter(_characterData->ClassType); }
    void UpdateStatus() override;
    void OnTabBecameActive(int index) override;
    void OnClickBuy();

    Ref<UI::TabsController> TabsController;
    Ref<StatsDisplayController> CharacterStatsDisplayController;
    Ref<CharacterStatScrollview> CharacterStatScrollViewController;
    Ref<engine::Text> TabHeader;
    Ref<engine::Text> InfoTabDescription;
    Ref<SceneObject> CardContainer;
    Ref<SceneObject> TopBar;
    Ref<engine::RectTransform> TabViewsGroup;
    /// The bottom anchor of the tabs' views when the buy button lies below them.
    float BuyLayoutBotOffsetY = 0;
    Ref<SceneObject> BuyButton;
    Ref<engine::Text> BuyButtonText;
    Ref<CurrencyBoxWidget> CurrencyGroup;

private:
    void SetupCard(const Ptr<Character>& character);
    void FillHeroTabs();
    void TabSelected(PopupState state);
    void ChangeToStoreLayout();

    Ref<ActorController> _actorController;
    Ptr<Character> _character;
    Ptr<CharacterData> _characterData;
    Ptr<IGenericProduct> _storeProduct;
    BuyAction _buyAction;
};

}  // namespace UI

using UI::CharacterInfoPopupController;
