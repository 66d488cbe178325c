/*
 * Holds the state of the window where a hero is picked for a wave, from setup to the start of the
 * battle. SetUpPopup stores the campaign, the node and the wave numbers, and must run before the
 * methods that read them. OnHeroSelected then updates the selection and, for a hero who cannot
 * fight, has ShowRevive point `OnButtonClick` at buying or reviving.
 */
#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/campaign.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/store/item_data.h"
#include "client/response_error.h"
#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace QEL::Client::Model {
class Product;
}

namespace UI {

class ButtonBaseController;
class CharacterLoadoutSelectController;

/// Before a wave of Zudazov Ariv: who fights it. A hero whose health has run out on the road must be revived first,
/// with the event's potion, which can be bought here.
class RodevovErezHeroSelectController : public WindowController {
public:
    static void Describe(base::Type<RodevovErezHeroSelectController>& type);

    void SetUpPopup(
        const Ptr<CampaignData>& campaignData, const Ptr<Node>& playerNode, int currentWave, int totalWaves);
    void Refresh() override;

    void OnHeroSelected(const Ptr<Character>& character);
    void OnClickNext();
    void OnClickEditLoadout();
    void OnActionClick();
    void OnClickRevive();
    void OnClickBuy();
    /// The potion select's fight button.
    void StartBattle(List<Ptr<ItemData>> consumables);

    Ref<engine::Text> RecommendedMight;
    Ref<engine::Text> ReviveActionButtonText;
    Ref<CharacterLoadoutSelectController> CharacterLoadoutController;
    Ref<ButtonBaseController> NextButton;
    Ref<SceneObject> LoadoutLayout;
    Ref<SceneObject> ReviveLayout;
    Ref<SceneObject> RecommendedLevelGroup;
    Ref<UIMaterialController> ProfileMaterial;

private:
    static bool IsAlive(const Character& character);
    void ShowRevive();
    void LoadBattle(const List<Ptr<ItemData>>& consumables);
    void OnBattleStarted(Ptr<ResponseError> error, const List<Ptr<ItemData>>& consumables);

    Ptr<CampaignData> _campaignData;
    // May be null; the intro dialog then plays as for a node not yet completed.
    Ptr<Node> _playerNode;
    int _currentWave = 0;
    int _totalWaves = 0;
    // Holds a might value, set in Refresh, and stays 0 while `RecommendedMight` is not bound.
    int _recommendedLevel = 0;
    Ptr<Character> _selectedCharacter;
    Ptr<QEL::Client::Model::Product> _reviveProduct;
    Ptr<ItemData> _reviveItem;
    // Either OnClickBuy or OnClickRevive, as ShowRevive last chose; empty until a hero who cannot
    // fight is shown.
    Action OnButtonClick;
};

}  // namespace UI

using UI::RodevovErezHeroSelectController;
