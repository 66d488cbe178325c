#pragma once

#include "client/data/i_consumable.h"
#include "engine/scene/component.h"
#include "ui/screens/hub/store/upsell_state.h"

namespace engine {
class Text;
}

namespace UI {

class UpsellPopupController;

/// A face of the shortfall popup. This one sends the player to the store.
class UpsellPopup : public Component {
public:
    static void Describe(base::Type<UpsellPopup>& type);

    /// Without an `onComplete` it keeps the one that it had.
    virtual void Init(const Ref<UpsellPopupController>& controller, UpsellState state, Consumables::Types currency,
        int amountMissing, std::function<void()> onComplete);
    virtual void SetUpPopup();
    virtual void Exit();
    void OnMainButtonClick();

    Ref<engine::Text> TitleText;
    Ref<engine::Text> DialogueText;
    Ref<engine::Text> ButtonText;
    Ref<SceneObject> Button;

protected:
    void ShowTexts(const std::string& title, const std::string& dialogue);

    UpsellState _currentState = UpsellState::UseOtherCurrency;
    std::function<void()> _onCompleteCallback;
    Consumables::Types _currencyMissing = Consumables::Types::SoftCurrency;
    int _amountMissing = 0;
    Ref<UpsellPopupController> _controller;
};

}  // namespace UI
