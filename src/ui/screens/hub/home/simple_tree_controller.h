#pragma once

#include "client/data/model/store/product.h"
#include "client/data/model/store/product_drop.h"
#include "client/response_error.h"
#include "ui/screens/hub/home/simple_actor_controller.h"

namespace engine {
class Animator;
class Button;
class Text;
}

namespace UI {
class TimerWidgetController;
}

/// The hub's tree, which grows emeralds and hands them out when tapped. A free product sets its pace, or a paid
/// subscription while that is active.
class SimpleTreeController : public SimpleActorController {
public:
    static void Describe(base::Type<SimpleTreeController>& type);

    /// What the player reads of a pick whose answer was lost: the emeralds may have come all the same.
    static constexpr auto PickUnconfirmedMessage = "ID_EMERALD_PICK_UNCONFIRMED";

    /// Shows either the countdown or the button that collects. Does nothing until the catalogue has both products.
    void RefreshProductStatus();
    void ShowTimer(bool show, double expiresAt);
    bool IsPaidSubscriptionActive() const;

    /// While the gacha is open the tree only watches.
    void EnableGachaMode(bool enable);
    void TriggerGachaAwe();
    /// Chooses how long it stands still before it next fidgets.
    void GenerateTimeoutLimit();

    void OnCollect();
    /// Offers the subscription to a player who has none.
    void OnCollectFromTimer();
    void CollectComplete(const Ptr<ResponseError>& err, const Ptr<ProductDropWrapper>& response);
    /// Plays the harvest.
    void TriggerPurchase();

    Ref<SceneObject> TreeUIPrefab;
    Ref<SceneObject> TreeUIRoot;

protected:
    void OnCreated() override { GenerateTimeoutLimit(); }
    void OnStarted() override;
    void Tick() override;

private:
    void CreateUI();
    void ShowRipe(std::string_view textId);
    Routine ChangeTapText(std::string text);
    void OnRipened() { ShowTimer(false, 0); }
    void Fidget();

    Ref<SceneObject> treeUIInstance;
    Ref<SceneObject> TapToCollect;
    Ref<UI::TimerWidgetController> TreeTimerWidget;
    Ref<engine::Text> _tapText;
    Ref<engine::Animator> ac;
    Ptr<Product> freeTreeProduct;
    Ptr<Product> paidTreeProduct;
    /// The countdown is showing, so there is nothing to collect.
    bool timerUp = false;
    float timeoutCounter = 0;
    float treeTimeOutLimit = 0;
    bool inGachaMode = false;
};
