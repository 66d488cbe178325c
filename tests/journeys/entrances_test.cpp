#include "battle/actors/actor_specifications.h"
#include "engine/render/renderer.h"
#include "fx/actor/actor_cinematic_manager.h"
#include "fx/core/fx_base.h"
#include "tests/support/campaign_test.h"

namespace {

/// The first chapter's boss, reached over the map: the entrances and the Lantern Wood's own effects as a player sees
/// them.
class Entrances : public CampaignTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    static bool IsShown(const Ref<ActorController>& actor) { return actor && actor->ActorMeshRenderer()->IsEnabled(); }
    static bool Playing(std::string_view effect)
    {
        return engine::FindComponents<FXBase>().Any(
            [effect](const Ref<FXBase>& fx) { return fx->Object()->Name() == effect; });
    }

    void Picture(std::string_view what)
    {
        Snapshot(fmt::format("entrance_{}_{}x{}", what, GetParam().x, GetParam().y));
    }
};

TEST_P(Entrances, TheHeroComesInThenTheBellWardenRingsHimselfInAndTheLanternsAnswer)
{
    Options.Size = GetParam();
    StartInHub();
    Give("xp", 440);
    SkipTo("node_1_9");
    Tap("GateButton");
    Tap("Chapter1/Button");
    WaitUntilGone("Chapter1/Button");
    WaitUntilTappable("HubButton");
    TapNode("node_1_9");
    Tap("NextButton");
    Tap("FightButton");
    ASSERT_TRUE(RunUntil([] {
        if (IsTappable("SkipButton"))
            Driver::Tap("SkipButton");
        const Ref<ActorCinematicManager> cinematics = ActorCinematicManager::Instance();
        return cinematics && cinematics->IsCinematicPlaying() && !WindowsManager::Instance()->Fading();
    }));

    RunFor(0.9);
    Picture("hero");
    EXPECT_TRUE(IsShown(Ally()));
    EXPECT_EQ(Foe(0)->ActorSpec()->Object()->Name(), "chr_bellwarden");
    EXPECT_FALSE(IsShown(Foe(0))) << "The boss waits for the hero's entrance to end.";
    EXPECT_TRUE(Playing("ec_wood_welcome_default"));

    ASSERT_TRUE(RunUntil([] { return IsShown(Foe(0)); }, 4));
    EXPECT_TRUE(RunUntil([] { return Playing("ec_wood_toll_default"); }, 2));
    RunFor(0.2);
    Picture("boss");

    ASSERT_TRUE(AwaitPlayersTurn());
    Foe(2)->Kill();
    ASSERT_TRUE(RunUntil([] { return Playing("ec_wood_lantern_default"); }, 2));
    RunFor(0.15);
    Picture("fall");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Entrances, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
