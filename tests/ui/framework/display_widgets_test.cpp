/*
 * Checks the small display widgets: progress bars, timers, stars, colours, currency and reward
 * boxes, flying items and tooltips. Most tests place one widget from the ui kit, give it values
 * and read its texts, sprites or colours back. Where a widget takes time, the test runs the clock
 * to a chosen point between two changes, so the durations in the calls belong to what is checked.
 * Calls that a widget must refuse are wrapped in an expected error, and the check after them shows
 * that the earlier state has survived.
 */
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/expected_error.h"
#include "tests/support/window_test.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/flying_item_widget.h"
#include "ui/framework/tooltips/tooltip_manager.h"
#include "ui/framework/widgets/display/card_prefabs_helper.h"
#include "ui/framework/widgets/display/currency_box_widget.h"
#include "ui/framework/widgets/display/reward_widget_controller.h"
#include "ui/framework/widgets/display/ui_colors.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/widgets/display/ui_material_connector.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"

namespace {

using Consumables::Types;
using DisplayWidgets = WindowTest;

TEST_F(DisplayWidgets, ABarShowsOnlyFractionsAndKeepsItsText)
{
    const auto bar = Place<ProgressBarWidgetController>("use: ui/kit/progress_bar");
    bar->Set(-0.2f, "0/5");
    EXPECT_EQ(bar->Fraction(), 0);
    bar->Set(1.7f);
    EXPECT_EQ(bar->Fraction(), 1);
    bar->Set(std::nanf(""));
    // Not-a-number passes through ordinary comparisons unnoticed, so it needs a case of its own
    // and must read as an empty bar.
    EXPECT_EQ(bar->Fraction(), 0);
    // The text came with the first call; the two later calls gave none and must leave it alone.
    EXPECT_EQ(TextOf("Text"), "0/5");
}

TEST_F(DisplayWidgets, ABarTakesASecondToGrowOrDrainAndRefusesTheWrongWay)
{
    const auto bar = Place<ProgressBarWidgetController>("use: ui/kit/progress_bar");
    int completions = 0;
    const auto done = [&] { ++completions; };
    bar->Set(0.3f);
    bar->Grow(1, done);
    RunFor(0.5);
    // Half a second into a slide from 0.3 to 1 the bar stands near 0.3 + 0.7 / 2 = 0.65.
    EXPECT_NEAR(bar->Fraction(), 0.65f, 0.05f);
    RunFor(0.6);
    EXPECT_TRUE(bar->IsBarFull());
    bar->Grow(0.9f, done);
    // A full bar has nowhere to grow, so the callback comes within the call, without a slide and
    // without an error.
    EXPECT_EQ(completions, 2);

    bar->Drain(0.8f, done);
    RunFor(1.1);
    bar->Grow(0.8f, done);
    // The drain brought the third call. Growing to the 0.8 where the bar already stands brings the
    // fourth at once.
    EXPECT_EQ(completions, 4);

    const ExpectedError errors("backwards");
    // From 0.8, growing to 0.5 and draining to 0.9 both go the wrong way. Each logs an error, and
    // its callback is not run, so whoever waits for it waits in vain.
    bar->Grow(0.5f, done);
    bar->Drain(0.9f, done);
    RunFor(1.1);
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(completions, 4);
}

TEST_F(DisplayWidgets, ATimerCountsToItsLatestTargetAndExpiresOnce)
{
    const auto timer = Place<TimerWidgetController>("use: ui/kit/timer");
    List<std::string> expired;
    const double now = CurrentPlayer::ServerTime();
    // This target has already passed, so its handler still gets its call although two more targets
    // follow straight away.
    timer->Init(now - 1, [&] { expired.Add("past"); }, true);
    timer->Init(now + 2, [&] { expired.Add("replaced"); }, true);
    timer->Init(now + 3.5, [&] { expired.Add("latest"); }, false);
    RunFor(1.2);
    EXPECT_EQ(TextOf("PreTextLabel"), "Free in");
    // Of the 3.5 seconds about 2.3 are left, shown as whole seconds.
    EXPECT_EQ(TextOf("TimeLabel"), "02s");
    // Long enough to pass both later targets. The replaced one must stay silent, and the latest
    // must be heard exactly once.
    RunFor(5);
    EXPECT_THAT(expired, testing::ElementsAre("past", "latest"));
}

TEST_F(DisplayWidgets, StarsLightOneByOneAndAreRememberedWhileHidden)
{
    const auto stars = Place<StarRatingWidgetController>("use: ui/kit/stars");
    // Adds up three truth values, which gives the number of lit stars.
    const auto lit = [] { return IsVisible("Star1/Lit") + IsVisible("Star2/Lit") + IsVisible("Star3/Lit"); };
    bool done = false;
    stars->SetStarRating(2, [&] { done = true; });
    RunFor(0.3);
    // The stars come one after another: one is lit after 0.3 seconds, and both are there by 0.9.
    EXPECT_EQ(lit(), 1);
    RunFor(0.6);
    EXPECT_TRUE(done);

    stars->Object()->SetActive(false);
    // Hiding and showing the widget must not lose its rating of 2.
    stars->Object()->SetActive(true);
    const ExpectedError error("Trying to set more stars than is available!");
    // There are three stars, so 4 is refused with an error and the rating stays at 2.
    stars->SetStarRatingImmediate(4);
    Settle();
    EXPECT_EQ(lit(), 2);

    // Taken before the stars are destroyed, because the new ones need the same parent.
    const Ref<SceneObject> layer = stars->Object()->Parent();
    DestroyImmediate(stars->Object());
    // The rating is set before the new widget has had a frame, and must still hold once it has.
    Instantiate<StarRatingWidgetController>("ui/kit/stars", layer)->SetStarRatingImmediate(3);
    Settle();
    EXPECT_EQ(lit(), 3);
}

TEST_F(DisplayWidgets, HealthBlendsBetweenThePalettesColours)
{
    const auto palette
        = UIManager::LoadPrefab(UIColorsHelper::UICOLORS_PREFAB_PATH, false)->GetComponent<UI::UIColors>();
    // The stops are out of order on purpose, so the lookup may not rely on the order of the list.
    // They are set on the loaded prefab, which the helper reads its colours from.
    palette->HealthColors = {{0.2f, Color::Red}, {1, Color::Green}, {0.5f, Color::Yellow}};
    // 0.75 lies halfway between yellow at 0.5 and green at 1, which makes {0.5, 1, 0}. Health
    // beyond the outer stops takes the colour of the nearest one.
    const std::pair<float, Color> cases[]
        = {{1.3f, Color::Green}, {1, Color::Green}, {0.75f, {0.5f, 1, 0}}, {0.5f, Color::Yellow}, {0.1f, Color::Red}};
    for (const auto& [health, color] : cases)
        EXPECT_EQ(UIColorsHelper::GetHealthColor(health), color) << health;

    // Rarities count from 1, so rarity 5 is the entry at index 4. Values outside the palette give
    // white.
    EXPECT_EQ(UIColorsHelper::GetRarityColor(5), palette->RarityColors[4]);
    EXPECT_EQ(UIColorsHelper::GetRarityColor(0), Color::White);
    EXPECT_EQ(UIColorsHelper::GetRarityColor(6), Color::White);
}

TEST_F(DisplayWidgets, GreyingTakesPicturesAndConnectedLatecomersButNoText)
{
    const auto material = Place<UIMaterialController>("{use: ui/kit/slot, text: '3', UIMaterialController: {}}");
    // Set before the two images below exist. They test what happens to latecomers: the one with a
    // connector takes the greying over, the loose one stays in colour.
    material->SetDesaturation(1);
    const auto loose = Spawn<engine::Image>("Loose", material->Object());
    const auto connected = Spawn<engine::Image>("Connected", material->Object());
    connected->AddComponent<UIMaterialConnector>();
    RunFrames();
    EXPECT_EQ(Get<engine::Graphic>("Icon")->Desaturation, 1);
    EXPECT_EQ(connected->Desaturation, 1);
    EXPECT_EQ(loose->Desaturation, 0);
    EXPECT_EQ(Get<engine::Graphic>("Amount")->Desaturation, 0);
}

TEST_F(DisplayWidgets, ACurrencyBoxShowsThePlayersBalance)
{
    const auto box = Place<CurrencyBoxWidget>("use: ui/kit/currency");
    Player->SoftCurrency = 1200;
    Player->PrismCurrency = 9;
    Player->PremiumCurrency = 30;
    Player->IAPCurrency = 5;
    // The gem amount is the sum of the premium and the IAP currency: 30 + 5 = 35.
    const std::tuple<Types, std::string, std::string> cases[]
        = {{Types::SoftCurrency, "sc", "1200"}, {Types::PrismCurrency, "pc", "9"}, {Types::Gem, "hc", "35"}};
    for (const auto& [type, icon, amount] : cases) {
        box->ShowUserCurrency(type);
        EXPECT_EQ(TextOf("Amount"), amount);
        EXPECT_EQ(box->CurrencyIcon->GetSprite(), UIManager::LoadSprite("UI/CommonIcons/Currency/icon_" + icon));
    }
}

TEST_F(DisplayWidgets, ARewardEndsWithTheIconThatWasAskedForLast)
{
    const std::string slow = AddTemplate("Test/Slow", "image: star");
    const std::string cached = AddTemplate("Test/Cached", "image: check");
    // Loads this picture ahead of time. The other one still has to be loaded when the reward asks
    // for it, so it may arrive after the second Init and must not replace the newer icon.
    const auto sprite = UIManager::LoadSprite(cached);
    const auto reward = Place<RewardWidgetController>("use: ui/kit/reward");
    reward->Init(slow, 1);
    reward->Init(cached, 5);
    Settle();
    EXPECT_EQ(TextOf("Amount"), "x5");

    const ExpectedError error("Icon at path is null: Test/Missing");
    reward->SetIcon("Test/Missing");
    Settle();
    // A path without a picture logs an error and keeps the icon that was there.
    EXPECT_EQ(reward->Icon->GetSprite(), sprite);
}

TEST_F(DisplayWidgets, ARewardsCardIsItsOwnOrThatOfItsType)
{
    AddTemplate("UI/ItemCards/" + std::string("Lamp"), "rect: fill");
    SetRow("items", "{id: lamp, card_path: Lamp}");
    // No template exists for this card, so the wick falls back to the card of its type, while the
    // lamp finds its own.
    SetRow("items", "{id: wick, card_path: Wick}");
    const std::tuple<Types, const char*, const char*> cases[] = {
        {Types::Recipe, "lamp", "/Lamp"},
        {Types::Recipe, "wick", "/EvoPearlCard"},
        {Types::Recipe, "gacha_key", "/KeyCard"},
        {Types::Recipe, "gacha_coin", "/GachaCard"},
        {Types::Character, "stranger", "/EnemyCard"},
        {Types::PVPEnergyRefill, "", "/PotionCard"},
        {Types::Skin, "", "/TreasureSummaryWidget"},
    };
    for (const auto& [type, id, card] : cases)
        EXPECT_THAT(CardPrefabsHelper::GetCardPrefabPathForConsumable(type, id), testing::EndsWith(card));
}

TEST_F(DisplayWidgets, AFlyingItemBurstsFliesAndLetsItsHandlerKeepIt)
{
    const auto launch = [](const FlyingItemWidget::JobCompleteHandler& handler) {
        const auto item = Spawn<FlyingItemWidget>();
        // The burst and the flight take 0.2 seconds each, so the two seconds below cover both with
        // room to spare.
        item->MoveTime = item->DelayMoveTime = 0.2f;
        item->SpawnVel = {2, 3, 5};
        // With a random direction the end of the burst could not be compared with a fixed
        // position.
        item->RandomizeSpawnVelDir = false;
        item->Activate(Vec3(), Vec3(-20, 0, 0), handler);
        return item;
    };
    const auto plain = launch({});
    // The handler decides the item's fate by calling done. With KillWhenComplete false the item
    // stays at its goal, whereas the one launched with an empty handler is destroyed.
    const auto kept = launch([](const FlyingItemWidget::JobComplete& done) { done({.KillWhenComplete = false}); });
    // The burst carries the item by its spawn velocity in x and y; the 5 in z is dropped.
    RunUntil([&] { return kept->Object()->Position() == Vec3(2, 3, 0); });
    RunFor(2);
    EXPECT_FALSE(plain);
    EXPECT_EQ(kept->Object()->Position(), Vec3(-20, 0, 0));
}

using Tooltips = WindowTest;

TEST_F(Tooltips, TheEnergyTooltipCountsToEachPointUntilTheEnergyIsFull)
{
    SetConstant("energy_recover_minutes", 1);
    ASSERT_EQ(Tables()->Constants->GetEnergyRecoverMinutes(), 1);
    Player->_pveMax = 20;
    // With one point a minute, 62.5 seconds until full means 2.5 until the next point and 60 more
    // for the last.
    Player->_pveRecover = CurrentPlayer::ServerTime() + 62.5;
    TooltipManager::Instance()->ShowTooltip("UI/Tooltips/GlobalTopBar_Tooltip_Energy", {{.TimerID = "energy"}});
    Settle();
    Snapshot("tooltip");
    EXPECT_EQ(TextOf("TimeLabel"), "02s");
    RunFor(3);
    // The first point has come in, and the label counts afresh towards the second.
    EXPECT_EQ(TextOf("TimeLabel"), "59s");
    RunFor(62);
    EXPECT_EQ(TextOf("TimeLabel"), "Your energy is full");
}

TEST_F(Tooltips, ATapAnywhereClosesThemAndAButtonActsFirst)
{
    const std::string path = AddTemplate("Test/Tip", R"(
        use: ui/kit/top_bar_tooltip
        children:
          Go: {use: ui/kit/button, onClick: OnClickButton})");
    const Ref<TooltipManager> tooltips = TooltipManager::Instance();
    int actions = 0;
    // A tap on the heading just closes the tooltip, while the button also runs its action. Over
    // both rounds that makes one action.
    for (const auto* target : {"Heading", "Go"}) {
        tooltips->ShowTooltip(path, {{.ItemText = "Mind the roots.", .ButtonAction = [&] { ++actions; }}});
        Settle();
        EXPECT_EQ(TextOf("Label"), "Mind the roots.");
        Tap(target);
        Settle();
        EXPECT_FALSE(tooltips->IsTooltipActive());
    }
    EXPECT_EQ(actions, 1);
}

}  // namespace
