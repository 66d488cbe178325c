/*
 * Checks how the level registry answers lookups and what a level brings along when its scene
 * loads. The fixture puts a small registry and two scenes into the content index, then adds a
 * LevelInfoList to the audio object, so that one load can be followed both in the open scenes and
 * in the audio. LoadAttic starts the load and runs the engine until the callback has noted the
 * open scenes; the music and detail tests build on it.
 */
#include "battle/flow/level_info_list.h"
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"
#include "presentation/render/render_manager.h"
#include "tests/support/audio_test.h"

namespace {

using testing::ElementsAre;

// What an entry leaves out shows the defaults: Attic_merged says nothing of the player's intro and
// Cellar_merged nothing of the opponent's outro, and both are expected to run. In the layout list
// an empty target and a null stand ahead of the usable entry, which gives its fight type as a
// number.
constexpr char Registry[] = R"(
Attic_merged:
  assetpath: Attic_merged_Bundle/Attic_merged
  has_additive_scene: true
  music: AudioEvent_battle.prefab
  ambience: cavern
  ambienceFX: AudioEvent_amb_birds.prefab
  opponent_run_intro: false
  layout: [{fighttype: TYPE_PVP, target: ""}, null, {fighttype: 1, target: duel}]
Cellar_merged:
  player_run_outro: false
)";

class LevelInfoListTest : public AudioTest {
protected:
    LevelInfoListTest()
    {
        engine::ContentIndex::Add("resources/DB/LevelInfo.data.yaml", Registry);
        engine::ContentIndex::Add("bundles/Attic_merged_Bundle/Attic_merged.scene.yaml", "children: {Trunk: {}}");
        engine::ContentIndex::Add("bundles/Attic_additive_Bundle/Attic_additive.scene.yaml", "children: {Cobwebs: {}}");
        levels = audio->AddComponent<LevelInfoList>();
    }

    /// The scenes that are open when the load calls back.
    static List<std::string> LoadAttic()
    {
        List<std::string> open;
        AssetManager::Instance()->LoadScene("Attic_merged_Bundle/Attic_merged",
            [&] { open = engine::Scene::All().Map([](const auto& scene) { return scene->Name(); }); });
        // The callback writes to a local by reference, so the wait must come before the return.
        RunUntil([&] { return !open.IsEmpty(); });
        return open;
    }

    Ref<LevelInfoList> levels;
};

TEST_F(LevelInfoListTest, AnswersByLevelAndFightType)
{
    EXPECT_EQ(levels->GetLevelLayout("ATTIC_MERGED", FightType::TYPE_PVP), "duel");
    EXPECT_EQ(levels->GetLevelLayout("attic_merged", FightType::TYPE_NORMAL), "LevelLayouts/Default_Level_Layout");
    EXPECT_EQ(levels->GetLevelIntroSequence("attic_merged", FightType::TYPE_PVP), "s_battle_intro");
    EXPECT_TRUE(levels->HasRunIntro("player", "Attic_merged"));
    EXPECT_FALSE(levels->HasRunIntro("opponent", "Attic_merged"));
    EXPECT_FALSE(levels->HasRunOutro("player", "Cellar_merged"));
    EXPECT_TRUE(levels->HasRunOutro("opponent", "Cellar_merged"));

    // Roof has no entry: it still gets the duel layout, which only Attic_merged names, but an
    // empty asset path.
    EXPECT_EQ(levels->GetLevelLayout("Roof", FightType::TYPE_PVP), "duel");
    EXPECT_EQ(levels->GetLevelAsset("Roof"), "");
}

TEST_F(LevelInfoListTest, StartsALevelsMusicASecondAfterItsScene)
{
    LoadAttic();
    RunFor(0.5);
    EXPECT_FALSE(audio->GetMusicAudioEvent());
    RunFor(1);
    EXPECT_THAT(audio->currentMusicId, testing::HasSubstr("AudioEvent_battle"));
    EXPECT_THAT(audio->currentAmbienceId, testing::HasSubstr("cavern"));
}

TEST_F(LevelInfoListTest, AddsALevelsSecondSceneOnlyAtHighDetail)
{
    const Ref<RenderManager> renderer = Spawn<RenderManager>();
    renderer->Object()->KeepAcrossScenes();

    renderer->ActiveProfile()->enviro_detail = "High";
    EXPECT_THAT(LoadAttic(), ElementsAre("Attic_merged", "Attic_additive"));
    EXPECT_EQ(engine::Scene::Active()->Name(), "Attic_merged");
    EXPECT_TRUE(SceneObject::Find("Cobwebs"));
    EXPECT_FALSE(AssetManager::Instance()->GetBundle("attic_additive_bundle"));

    renderer->ActiveProfile()->enviro_detail = "Medium";
    EXPECT_THAT(LoadAttic(), ElementsAre("Attic_merged"));

    // High again, so that only the cleared flag can keep the second scene out.
    renderer->ActiveProfile()->enviro_detail = "High";
    levels->FindLevel("Attic_merged")->HasAdditiveScene = false;
    EXPECT_THAT(LoadAttic(), ElementsAre("Attic_merged"));
}

}  // namespace
