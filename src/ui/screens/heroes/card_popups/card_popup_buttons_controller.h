/*
 * Declares the bar at the bottom of the card popup, which shows one of three layouts at a time. It
 * deals in texts and visibility only and handles no presses.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// The card popup's bottom bar: two buttons that upgrade, two that buy, or one that buys.
class CardPopupButtonsController : public Component {
public:
    // Shown as given, so the caller has to localize and format both texts.
    struct ButtonConfig {
        std::string topText;
        std::string botText;
    };

    // Refers to a button's texts only; the button is shown or hidden with the group around it.
    struct ButtonView {
        static void Describe(base::Type<ButtonView>& type);

        void Show(const ButtonConfig& config) const;

        Ref<engine::Text> TopText;
        Ref<engine::Text> BotText;
    };

    static void Describe(base::Type<CardPopupButtonsController>& type);

    void ShowMultiUpgrade(const ButtonConfig& multi, const ButtonConfig& once);
    void ShowMultiBuy(const ButtonConfig& multi, const ButtonConfig& once);
    void ShowSingleBuy(const std::string& text);

private:
    void ShowOnly(const Ref<SceneObject>& layout);

    Ref<SceneObject> _UpgradeButtonsGroup;
    Ref<SceneObject> _BuyButtonsGroup;
    ButtonView _UpgradeMultiButton;
    ButtonView _UpgradeOnceButton;
    ButtonView _BuyMultiButton;
    ButtonView _BuyOnceButton;
    // Switched on and off as a layout of its own, on a par with the two groups.
    Ref<SceneObject> _SingleBuyButton;
    Ref<engine::Text> _SingleBuyButtonText;
    Ref<engine::Text> _BuyMultiSaleTagText;
};

}  // namespace UI
