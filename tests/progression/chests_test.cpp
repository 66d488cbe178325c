/*
 * Takes reward chests from creation through Init and Open to the reveal screen, with snapshots of
 * the effects on the way. The fixture turns the callback-based creation into a plain return value
 * and counts how often a chest hands over its rewards. A chest needs Init with its rewards before
 * Open, and the reveal counts as reached once "ItemCount" turns up.
 */
#include "presentation/camera/super_cam_manager.h"
#include "tests/support/reward_test.h"

namespace {

class Chests : public RewardTest {
protected:
    static Ref<RewardChestBase> Await(const std::function<void(RewardChestUtility::ChestCallback)>& create)
    {
        // The optional tells "not called back yet" from "called back with nothing", which is what
        // an unknown model such as chest_tin yields.
        std::optional<Ref<RewardChestBase>> built;
        create([&](Ref<RewardChestBase> chest) { built = chest; });
        RunUntil([&] { return built.has_value(); });
        return *built;
    }

    static Ref<RewardChestBase> Clickable(const std::string& model)
    {
        return Await([&](auto callback) { RewardChestUtility::CreateClickableChest(model, callback); });
    }

    void OpenIntoTheReveal(const Ref<RewardChestBase>& chest)
    {
        chest->Open([this](const RewardChestBase::Rewards& rewards) {
            ++Openings;
            RewardChestUtility::ShowTreasureOpenScreen(Receive(rewards), UILayer::SCREEN);
        });
    }

    const RewardChestBase::Rewards Dust{Drop(Types::Recipe, "gem_dust", 3)};
    int Openings = 0;
};

TEST_F(Chests, NamesFallBackToBronze)
{
    EXPECT_EQ(RewardChestUtility::CampaignTreasureToChestName("go"), "chest_gold");
    EXPECT_EQ(RewardChestUtility::CampaignTreasureToChestName("tin"), "chest_bronze");
    EXPECT_EQ(RewardChestUtility::GetECForChestAsset("go"), "ec_chest_reveal_map_gold");
    EXPECT_EQ(RewardChestUtility::GetECForChestAsset("tin"), "ec_chest_reveal_map_bronze");
    EXPECT_FALSE(Clickable("chest_tin"));
}

TEST_F(Chests, OneThatHasDroppedOpensOnceAndItsEffectBringsUpTheFirstCard)
{
    LoadArena();
    StartBattle({.Player = {"tinman"}});
    const auto chest = Clickable("chest_gold");
    chest->Init({.Rewards = Dust, .Stage = SceneObject::Find("chest_position")});
    bool landed = false;
    chest->Intro([&] { landed = true; });
    // Half a second in, the intro must still be running, so its callback cannot simply fire at
    // once.
    RunFor(0.5);
    EXPECT_FALSE(landed);
    RunUntil([&] { return landed; });

    OpenIntoTheReveal(chest);
    // The second Open must have no effect. Openings is checked only after the reveal is up, so a
    // repeat during the effect would be counted.
    OpenIntoTheReveal(chest);
    RunFor(1);
    Snapshot("chest_open");
    Wait("ItemCount");
    EXPECT_EQ(Openings, 1);
}

TEST_F(Chests, EveryChestThatOpensByItselfLeadsToTheFirstCard)
{
    LoadArena();
    StartBattle({.Player = {"tinman"}});
    for (const char* id :
        {"", "si", "go", "pvp_star_chest", "pvp_chest_bronze", "pvp_chest_silver", "pvp_chest_gold"}) {
        const auto chest = Await(RewardChestUtility::CreateAutoOpenChest);
        chest->Init({.ChestID = id, .Rewards = Dust, .Stage = SuperCamManager::MainCamera()->Object()});
        OpenIntoTheReveal(chest);
        RunFor(0.6);
        Snapshot(fmt::format("chest_shut_{}", id));
        RunFor(0.9);
        Snapshot(fmt::format("chest_burst_{}", id));
        Wait("ItemCount", 3);
        // Clears the reveal and the chest, so that the next round's wait cannot be met by this
        // round's screen.
        Windows->CloseAllWindows(UILayer::SCREEN);
        chest->CleanUp();
        RunFor(1);
    }
}

TEST_F(Chests, OneWithoutItsEffectOpensAtOnce)
{
    const auto chest = Clickable("chest_bronze");
    chest->ManualOpenChestFX = "ec_missing";
    chest->Init({.Rewards = Dust});
    OpenIntoTheReveal(chest);
    // No time is run after Open: with its effect missing, the chest must hand over the rewards
    // within the call itself.
    EXPECT_EQ(Openings, 1);
    Wait("ItemCount", 3);
}

}  // namespace
