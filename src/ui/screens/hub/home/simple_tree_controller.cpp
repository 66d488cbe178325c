/*
 * Runs a tree that alternates between a countdown and a button that collects. RefreshProductStatus
 * looks up the two products and picks the state, and ShowTimer applies it to the widgets, the
 * animator and the particles. A tap goes through OnCollect to the products manager, and
 * CollectComplete plays the harvest, which refreshes the state again. Tick drives the idle
 * animation and waits for the catalogue. EnableGachaMode suspends the cycle: while inGachaMode is
 * set, neither Tick nor ShowTimer changes the state shown.
 */
#include "ui/screens/hub/home/simple_tree_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/animation/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "fx/core/fx.h"
#include "fx/core/fx_manager.h"
#include "presentation/audio/audio_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/text/text_callout_widget_controller.h"
#include "ui/screens/hub/home/particle_tree_mesh_updater.h"
#include "ui/screens/hub/store/store_controller.h"

namespace {

constexpr float ShortestRest = 15;
constexpr float LongestRest = 40;

Ptr<Product> FindProduct(const std::string& id)
{
    // Null means either that there is no manager or that it does not know the product; callers
    // treat both alike.
    const Ref<ProductsManager> products = ProductsManager::Instance();
    return products ? products->GetProductById(id) : nullptr;
}

}  // namespace

void SimpleTreeController::Describe(base::Type<SimpleTreeController>& type)
{
    type.Base<Component>()
        .Field("TreeUIPrefab", &SimpleTreeController::TreeUIPrefab)
        .Field("TreeUIRoot", &SimpleTreeController::TreeUIRoot);
}

void SimpleTreeController::OnStarted()
{
    CreateUI();
    ac = GetComponent<engine::Animator>();
    RefreshProductStatus();
}

void SimpleTreeController::CreateUI()
{
    treeUIInstance = Instantiate(TreeUIPrefab, TreeUIRoot);
    treeUIInstance->SetLocalPosition({});

    TapToCollect = treeUIInstance->FindDescendant("ButtonTapToCollect");
    // The search includes inactive children because the prefab may have its button or timer
    // switched off.
    TapToCollect->GetComponentInChildren<engine::Button>(engine::IncludeInactive)
        ->Clicked.Add(this, &SimpleTreeController::OnCollect);
    TreeTimerWidget = GetComponentInChildren<TimerWidgetController>(engine::IncludeInactive);
    TreeTimerWidget->GetComponent<engine::Button>()->Clicked.Add(this, &SimpleTreeController::OnCollectFromTimer);
    if (const Ref<SceneObject> label = treeUIInstance->FindDescendant("TapToCollect"))
        _tapText = label->GetComponent<engine::Text>();
}

void SimpleTreeController::Tick()
{
    if (inGachaMode)
        return;
    timeoutCounter += engine::Time::Delta();
    if (timeoutCounter >= treeTimeOutLimit)
        Fidget();
    // The products may arrive after OnStarted, so each tick looks for the paid one until a refresh
    // has stored it.
    if (!paidTreeProduct && FindProduct(Tables()->Constants->GetPaidTreeSub()))
        RefreshProductStatus();
}

void SimpleTreeController::GenerateTimeoutLimit()
{
    // OnCreated makes the first choice; with the limit left at 0 the very first Tick would fidget.
    treeTimeOutLimit = engine::Random::Range(ShortestRest, LongestRest);
}

void SimpleTreeController::Fidget()
{
    GenerateTimeoutLimit();
    timeoutCounter = 0;
    ac->SetTrigger("set_idle_timeout");
    // The yawn is kept for a tree with nothing to collect: while the button is visible only the
    // animation plays.
    if (!TapToCollect->IsActiveInHierarchy())
        AudioManager::PlaySound("hub_tree_yawn");
}

bool SimpleTreeController::IsPaidSubscriptionActive() const
{
    return paidTreeProduct && paidTreeProduct->IsSubscriptionActive();
}

void SimpleTreeController::RefreshProductStatus()
{
    freeTreeProduct = FindProduct(Tables()->Constants->GetFreeTreeSub());
    paidTreeProduct = FindProduct(Tables()->Constants->GetPaidTreeSub());
    if (!freeTreeProduct || !paidTreeProduct)
        return;

    // An active subscription takes precedence over the free product. With a next claim at 5000,
    // server time 4999 shows the countdown and 5000 the ripe tree. The free product counts down
    // when its tokens are used up, and is ripe when it has no token record.
    if (IsPaidSubscriptionActive()) {
        if (paidTreeProduct->SubscriptionNextClaimAt > CurrentPlayer::ServerTime())
            ShowTimer(true, paidTreeProduct->SubscriptionNextClaimAt);
        else
            ShowRipe("ID_BUTTON_TAPTOCOLLECT_PAID");
    } else if (const Ptr<ProductTokens> tokens = freeTreeProduct->Tokens; tokens && tokens->Count <= 0) {
        ShowTimer(true, static_cast<double>(tokens->ExpiresAt));
    } else {
        ShowRipe("ID_BUTTON_TAPTOCOLLECT_FREE");
    }
}

void SimpleTreeController::ShowRipe(std::string_view textId)
{
    ShowTimer(false, 0);
    if (_tapText)
        StartRoutine(ChangeTapText(Localize(textId)));
}

Routine SimpleTreeController::ChangeTapText(std::string text)
{
    if (_tapText->Object()->ChildCount() > 0) {
        _tapText->SetText("");
        Destroy(_tapText->Object()->Child(0));
    }
    co_await NextFrame();
    _tapText->SetText(text);
}

void SimpleTreeController::ShowTimer(bool show, double expiresAt)
{
    timeoutCounter = 0;
    if (inGachaMode)
        return;

    // Set first, because a countdown whose time has passed ripens the tree before `Init` returns.
    const bool wasCounting = std::exchange(timerUp, show);
    if (!show) {
        GetComponent<ParticleTreeMeshUpdater>()->PopulateTree(IsPaidSubscriptionActive());
        // Only a tree that was counting down plays the growth; a refresh of one already ripe just
        // asks for its particles. The sound depends on the button still being hidden, so this must
        // come before the SetActive below.
        if (wasCounting) {
            ac->ResetTrigger("set_idle");
            ac->SetTrigger("gem_reload");
            if (!TapToCollect->IsActiveSelf())
                AudioManager::PlaySound("hub_tree_grow");
        }
    }
    TapToCollect->SetActive(!show);
    TreeTimerWidget->Object()->SetActive(show);
    if (show)
        TreeTimerWidget->Init(expiresAt, {this, &SimpleTreeController::OnRipened}, false);
}

void SimpleTreeController::EnableGachaMode(bool enable)
{
    treeUIInstance->SetActive(!enable);
    inGachaMode = enable;
    if (enable) {
        ac->ResetTrigger("set_idle");
        ac->ResetTrigger("set_idle_with_emeralds");
        ac->SetTrigger("set_gacha_idle");
    } else {
        // ShowTimer returns early in gacha mode, so the flag is cleared before this refresh; the
        // trigger after it relies on the timerUp that the refresh leaves behind.
        RefreshProductStatus();
        ac->SetTrigger(timerUp ? "set_idle" : "set_idle_with_emeralds");
    }
}

void SimpleTreeController::TriggerGachaAwe()
{
    ac->SetTrigger("set_gacha_reaction");
}

void SimpleTreeController::OnCollect()
{
    // A subscriber claims from the paid product, so a missing free product stops only a player
    // without a subscription.
    const bool subscribed = IsPaidSubscriptionActive();
    if (!subscribed && !freeTreeProduct)
        return;

    ShowBusy();
    const auto done = Keep(
        this, [this](Ptr<ResponseError> err, Ptr<ProductDropWrapper> response) { CollectComplete(err, response); });
    if (subscribed)
        ProductsManager::Instance()->ClaimSubscription(paidTreeProduct, done, PickUnconfirmedMessage);
    else
        ProductsManager::Instance()->CallBuyProduct(freeTreeProduct, true, {}, done, PickUnconfirmedMessage);
}

void SimpleTreeController::CollectComplete(const Ptr<ResponseError>& err, const Ptr<ProductDropWrapper>& response)
{
    // Each way out of this method must end the busy state that OnCollect began, even when the tree
    // is gone; the last one hands HideBusy to the callout.
    if (err || !IsAlive())
        return HideBusy();
    TriggerPurchase();
    if (!response || response->Drops.IsEmpty())
        return HideBusy();
    TextCalloutWidgetController::ShowTextCallout(
        Format(Localize("ID_EMERALD_CALLOUT"), response->Drops[0]->Quantity), HideBusy);
}

void SimpleTreeController::TriggerPurchase()
{
    // With the flag cleared, a refresh that finds the tree ripe again at once does not start the
    // growth animation over the harvest.
    timerUp = false;
    timeoutCounter = 0;
    ac->SetTrigger("collect_emeralds");
    AudioManager::PlaySound("hub_tree_collect");
    if (const auto effect
        = FXManager::Instance()->LoadFX("ec_ui_collect_tree_emeralds", Object(), AssetStorage::TEMPORARY))
        effect->Play();
    GetComponent<ParticleTreeMeshUpdater>()->ClearParticles();
    FXUIManager::Instance()->PlayFlyingFX(UI::FXFlyingType::EMERALDS, GetComponentInChildren<FXUIOriginController>());
    RefreshProductStatus();
}

void SimpleTreeController::OnCollectFromTimer()
{
    if (!IsPaidSubscriptionActive())
        StoreController::Open(UI::StoreFilter::Specials);
}
