/*
 * Plays screen effects and checks when they start, rest, end and report back. An FXUIController
 * plays an effect on its own screen object or answers an event, while the FXUIManager sends
 * effects flying from an origin to the counter of their type. The screens are written as templates
 * that name their own parts, and the effects come from a bundle that the fixture loads first. Most
 * checks hang on the clock, so the running times between them must fit the lengths of the effects.
 */
#include "app/setup.h"
#include "client/data/model/store/product_drop.h"
#include "core/asset_manager.h"
#include "engine/ui/canvas_hit_tester.h"
#include "fx/core/fx.h"
#include "tests/support/window_test.h"
#include "ui/framework/effects/fx_ui_destination_controller.h"
#include "ui/framework/effects/fx_ui_helper.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/windows/i_top_bar.h"

namespace {

class ScreenEffectsTest : public WindowTest {
protected:
    ScreenEffectsTest()
    {
        // A static flag that outlives the test, which is why the destructor sets it back.
        Setup::fromMenu = true;
        AssetManager::Instance()->LoadBundle("fx_bundle");
        // The bundle is not there as soon as LoadBundle returns, so the tests have to wait for it
        // before they can play anything from it.
        RunUntil([] { return AssetManager::Instance()->GetBundle("fx_bundle") != nullptr; });
    }

    ~ScreenEffectsTest() override { Setup::fromMenu = false; }
};

TEST_F(ScreenEffectsTest, AnEffectPlaysBelowItsOccludersAndReportsEachEndOnce)
{
    const auto effect = Place<FXUIController>(R"(
FXUIController: {ECString: ec_ui_burst_default, ECParent: Spot, OccludingObjects: [Front, Top]}
children: {Spot: {rect: {center: 10}}, Front: {rect: {center: 10}}, Top: {rect: {center: 10}}}
)");
    const Ref<SceneObject> top = effect->Object()->FindChild("Top");
    int ends = 0;
    effect->RegisterCallback({effect, [&ends] { ++ends; }});
    effect->PlayEC();
    RunFor(0.2);
    Snapshot("screen_effect");
    EXPECT_TRUE(effect->IsECPlaying());
    EXPECT_EQ(effect->ECParent->ChildCount(), 1);
    // The occluder gets a canvas of its own while the effect plays, which lets it be drawn above
    // the effect.
    EXPECT_EQ(top->GetComponent<engine::Canvas>()->SortingOrder, 6);

    effect->PlayEC();
    // Playing again cuts the first run short and reports its end at once. The callback stays
    // registered, so the second run reports too when it finishes by itself.
    EXPECT_EQ(ends, 1);
    RunFor(3);
    EXPECT_EQ(ends, 2);
    // The canvas and the hit tester were added for the effect alone, so both must be gone from the
    // occluder once it is over.
    EXPECT_FALSE(top->GetComponent<engine::Canvas>() || top->GetComponent<engine::CanvasHitTester>());
    EXPECT_FALSE(engine::FindComponent<FX>());
}

TEST_F(ScreenEffectsTest, AStandingEffectRestsWhileItsWindowIsCovered)
{
    const auto window = OpenWindow(AddTemplate("UI/Twinkling", R"(
use: ui/kit/popup
children: {Glitter: {rect: {center: 10}, FXUIController: {ECString: ec_ui_twinkle_default, ECParent: ., PlayOnEnable: true}}}
)"));
    const auto effect = window->GetComponentInChildren<FXUIController>();
    Settle();
    EXPECT_TRUE(effect->IsECPlaying());

    // A second window on top is enough to stop the effect, though its own window stays open. Going
    // back uncovers it and starts the effect again without a call from here.
    OpenWindow(AddTemplate("UI/Cover", "use: ui/kit/popup"));
    Settle();
    EXPECT_FALSE(effect->IsECPlaying());
    Back();
    Settle();
    EXPECT_TRUE(effect->IsECPlaying());
}

TEST_F(ScreenEffectsTest, AButtonSetsOffItsOwnParticlesAndThoseOfItsListeners)
{
    // None of the systems plays by itself, so one that plays has been set off by the event. The
    // anchor gives Up the same settings as Down.
    const Ref<SceneObject> screen = Place(R"(
children:
  Button: {FXUIController: {EventID: buy, Particles: [Down, Up]}, children: {Down: &idle {ParticleSystem: {autoPlay: false}}, Up: *idle}}
  Purse: {FXUIController: {Particles: [.]}, FXUIButtonListener: {ID: buy}, ParticleSystem: {autoPlay: false}}
  Other: {FXUIController: {Particles: [.]}, FXUIListener: {ID: sell}, ParticleSystem: {autoPlay: false}}
)");
    screen->GetComponentInChildren<FXUIController>()->OnFXEvent(UI::FXEventType::BUTTON_UP);

    const auto isPlaying = [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); };
    const auto nameOf = [](const Ref<ParticleSystem>& system) { return system->Object()->Name(); };
    // The button's release plays Up but not Down. Purse follows because it listens for the
    // button's "buy", and Other stays still because it listens for "sell".
    EXPECT_THAT(screen->GetComponentsInChildren<ParticleSystem>().FindAll(isPlaying).Map(nameOf),
        testing::ElementsAre("Up", "Purse"));
}

TEST_F(ScreenEffectsTest, AnEffectFliesToItsCounterAlsoWhenASecondStartsOnTheWay)
{
    const Ref<SceneObject> screen = Place(R"(
children:
  Origin: {FXUIOriginController: {Duration: 1}}
  Counter:
    position: [300, 200, 0]
    FXUIDestinationController: {FXType: ESSENCE, ECString: ec_ui_twinkle_default, ECParent: Carrier, AnimCurveTool: Carrier}
    children:
      Carrier: {AnimCurveTool: {}}
      FXOnFinish: {FXUIController: {ECString: ec_ui_burst_default, ECParent: .}}
)");
    const auto origin = screen->GetComponentInChildren<FXUIOriginController>();
    const auto counter = screen->GetComponentInChildren<FXUIDestinationController>();
    const Ptr<FXUIManager> manager = FXUIManager::Instance();
    // No counter on this screen takes emeralds, so the request must pass without starting a
    // flight.
    manager->PlayFlyingFX(UI::FXFlyingType::EMERALDS, origin);
    EXPECT_FALSE(manager->IsFlyingFXPlaying());

    manager->PlayFlyingFX(UI::FXFlyingType::ESSENCE, origin);
    RunFor(0.5);
    // The counter sits 300 to the right of the origin. Halfway through the one-second flight the
    // carrier is still about 150 to the left of its place.
    EXPECT_NEAR(counter->ECParent->LocalPosition().x, -150, 30);
    manager->PlayFlyingFX(UI::FXFlyingType::ESSENCE, origin);
    RunFor(0.9);
    EXPECT_NEAR(counter->ECParent->LocalPosition().x, 0, 30);
    // The second flight began at 0.5 seconds, so at 1.4 the first one's second is over, but the
    // manager must stay busy until about 1.5.
    EXPECT_TRUE(manager->IsFlyingFXPlaying());

    RunFor(0.3);
    EXPECT_FALSE(manager->IsFlyingFXPlaying() || counter->IsECPlaying());
    // The arrival sets off the closing effect, which plays on after the flight has ended.
    EXPECT_TRUE(counter->FXOnFinish->IsECPlaying());
}

TEST_F(ScreenEffectsTest, EachRewardOfACounterFliesToTheTopBarAndOthersFlyNowhere)
{
    // Stands in for the top bar and notes each flight asked of it. The other two methods have
    // nothing to do here.
    struct Bar : Component, ITopBar {
        void CloseBars() override {}
        void ToggleBars(bool, bool) override {}
        void FlyToCounter(UI::FXFlyingType type) override { Flights.Add(type); }
        List<UI::FXFlyingType> Flights;
    };
    const auto bar = Spawn<Bar>();
    ITopBar::SetCurrent(bar);
    using Types = Consumables::Types;
    List<Ptr<IConsumable>> rewards;
    for (const Types type :
        {Types::Character, Types::HardCurrency, Types::SoftCurrency, Types::TeamXP, Types::SoftCurrency, Types::Gem})
        rewards.Add(New<ProductDrop>(type, "any", 1));

    UI::FXUIHelper::PlayTopBarFlyFX(rewards);
    using UI::FXFlyingType;
    // Six rewards make four flights, in the order of the rewards. The character and the gem have
    // none, and the soft currency that comes twice flies twice.
    EXPECT_THAT(bar->Flights,
        testing::ElementsAre(
            FXFlyingType::EMERALDS, FXFlyingType::ESSENCE, FXFlyingType::PLAYER_XP, FXFlyingType::ESSENCE));
    // The current bar is shared by the whole program, so it is cleared before this test's bar goes
    // away.
    ITopBar::SetCurrent(nullptr);
}

}  // namespace
