/*
 * Follows GameModeManager through its switches by the hooks it calls on the old and the new mode.
 * NotingMode stands for the three modes that can be loaded here and writes each call, with the
 * name of its object, to the shared list hooks. The fixture brings up BookMode and then empties
 * the list, so a test sees just the calls of its own switches. A switch runs over several frames
 * behind a covered screen, hence the RunFor after a SetMode.
 */
#include "app/modes/game_mode_manager.h"

#include "app/modes/base_mode_config.h"
#include "app/modes/game_mode.h"
#include "base/type.h"
#include "engine/assets/content_index.h"
#include "tests/support/expected_error.h"
#include "tests/support/window_test.h"

namespace {

using enum GameModeType;
using testing::ElementsAre;
using testing::IsEmpty;

List<std::string> hooks;

/// Notes each of its hooks, and takes a second to load.
class NotingMode : public GameMode {
public:
    Routine OnLoad() override
    {
        Note("OnLoad");
        // The second leaves a test time to step in while the load is still running.
        co_await Seconds(1);
    }

    Routine OnUnload() override
    {
        Note("OnUnload");
        co_return;
    }

    void OnReady() override { Note("OnReady"); }

    Routine FadeIn() override
    {
        Note("FadeIn");
        return UncoverScreen();
    }

    Routine FadeOut() override
    {
        Note("FadeOut");
        return CoverScreen();
    }

private:
    void Note(std::string_view hook) { hooks.Add(fmt::format("{}.{}", Object()->Name(), hook)); }
};

REGISTER_TYPE(NotingMode);

class GameModeManagerTest : public WindowTest {
protected:
    GameModeManagerTest()
    {
        // AutomationMode gets no asset, which is why the switch to it cannot run below.
        for (const GameModeType type : {BookMode, GuildMode, PVPMode})
            engine::ContentIndex::Add(fmt::format("resources/GameMode/{}.yaml", EnumName(type)), "NotingMode: {}");
        Modes->SetMode(BookMode);
        RunFor(3);
        hooks.Clear();
    }

    Ref<GameModeManager> Modes = Spawn<GameModeManager>();
};

TEST_F(GameModeManagerTest, RunsTheHooksInOrderAndHandsOverTheConfig)
{
    const Ref<SceneObject> book = Modes->GameModeObject();
    const auto config = New<BaseModeConfig>();
    Modes->SetMode(GuildMode, config, [] { hooks.Add("covered"); });
    EXPECT_THAT(hooks, IsEmpty());
    RunFor(3);

    // The new mode's FadeOut is called too, between the unload of the old mode and its own OnLoad.
    EXPECT_THAT(hooks,
        ElementsAre("covered", "BookMode.FadeOut", "BookMode.OnUnload", "GuildMode.FadeOut", "GuildMode.OnLoad",
            "GuildMode.FadeIn", "GuildMode.OnReady"));
    EXPECT_FALSE(book);
    EXPECT_TRUE(Modes->GameModeObject()->GetComponent<GameMode>()->Data == config);
    EXPECT_FALSE(Windows->Fading());
}

TEST_F(GameModeManagerTest, TheLiveModeIsOnlyLoadedAgainWhenForced)
{
    const Ref<SceneObject> book = Modes->GameModeObject();
    Modes->SetMode(BookMode);
    EXPECT_FALSE(Windows->Fading());

    Modes->SetMode(BookMode, {}, {}, true);
    RunFor(3);
    EXPECT_FALSE(book);
    EXPECT_EQ(hooks.back(), "BookMode.OnReady");
}

TEST_F(GameModeManagerTest, OfTwoRequestsDuringOneFadeTheLaterWins)
{
    int covered = 0;
    Modes->SetMode(GuildMode, {}, [&] { ++covered; });
    Modes->SetMode(PVPMode, {}, [&] { ++covered; });
    RunFor(3);
    // The callback of the overtaken request runs as well, though GuildMode is not the mode that
    // ends up live.
    EXPECT_EQ(covered, 2);
    EXPECT_EQ(Modes->CurrentModeType, PVPMode);
    EXPECT_FALSE(Windows->Fading());
}

TEST_F(GameModeManagerTest, AForcedSwitchAbandonsTheRunningOne)
{
    Modes->SetMode(GuildMode);
    RunUntil([] { return hooks.Contains("GuildMode.OnLoad"); });
    hooks.Clear();
    Modes->SetMode(PVPMode, {}, {}, true);
    RunFor(3);
    // GuildMode was cut off in its load, so it is unloaded like a live mode but never faded in or
    // made ready.
    EXPECT_THAT(hooks,
        ElementsAre("GuildMode.FadeOut", "GuildMode.OnUnload", "PVPMode.FadeOut", "PVPMode.OnLoad", "PVPMode.FadeIn",
            "PVPMode.OnReady"));
}

TEST_F(GameModeManagerTest, ASwitchThatCannotRunUncoversTheScreenAgain)
{
    const ExpectedError missing("AutomationMode");
    Modes->SetMode(AutomationMode);
    RunFor(2);
    EXPECT_EQ(Modes->CurrentModeType, BookMode);
    EXPECT_FALSE(Modes->IsBusy() || Windows->Fading());

    // The live object now bears the name of the mode asked for. No hook runs, yet the fade has to
    // end.
    Modes->GameModeObject()->SetName("GuildMode");
    Modes->SetMode(GuildMode);
    RunFor(2);
    EXPECT_THAT(hooks, IsEmpty());
    EXPECT_FALSE(Modes->IsBusy() || Windows->Fading());
}

}  // namespace
