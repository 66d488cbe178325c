/*
 * Fills a window with a gem's card and the price of taking it out, and carries out the removal.
 * RemoveGem gives RemoveSelectedGem to the fee check as the action to run, and that sends the
 * request for the hero and gem kept by Init. Init must therefore come before a tap.
 */
#include "ui/screens/heroes/gems/character_gem_remove_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/chests/treasure_config.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/heroes/gems/essence_fee.h"

namespace UI {

void CharacterGemRemoveController::Describe(base::Type<CharacterGemRemoveController>& type)
{
    type.Base<WindowController>()
        .Field("RemoveButton", &CharacterGemRemoveController::RemoveButton)
        .Field("Cost", &CharacterGemRemoveController::Cost)
        .Field("CardContainer", &CharacterGemRemoveController::CardContainer)
        .Method("RemoveGem", &CharacterGemRemoveController::RemoveGem);
}

void CharacterGemRemoveController::Init(const Ptr<Character>& hero, const Ptr<GemData>& gem, Action onRemove)
{
    _hero = hero;
    _gem = gem;
    _onRemove = std::move(onRemove);
    if (const auto card = TreasureSummaryWidgetController::CreateFor(*gem, CardContainer))
        card->Init(New<TreasureConfig>(gem));
    Cost->SetText(Format(Localize("ID_BUTTON_REMOVEGEM"), int{gem->RemoveCost}));
}

void CharacterGemRemoveController::RemoveGem()
{
    // The action may wait in the popup that sells the missing essence, so it is bound to this
    // window's life.
    WithEssence(_gem->RemoveCost, WhileAlive(this, [this] { RemoveSelectedGem(); }));
}

void CharacterGemRemoveController::RemoveSelectedGem()
{
    CharacterManager::Instance()->RemoveGem(_hero, _gem->ID, BusyUntil(this, [this](Ptr<ResponseError> error) {
        // An error closes the window too, but the caller's callback runs on success alone.
        if (IsAlive())
            Close();
        if (!error && _onRemove)
            _onRemove();
    }));
}

}  // namespace UI
