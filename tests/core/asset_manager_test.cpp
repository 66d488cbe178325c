/*
 * Exercises AssetManager on tiny content that the fixture adds to the index: a few bundles, a
 * resource and a scene. The tests follow an asset from its id through opening a bundle, loading
 * and caching to unloading. Helpers turn the callbacks of bundle and scene loads into plain calls
 * by running frames. The storage kind given at a load decides whether the asset is cached and
 * whether it outlasts a change of scene.
 */
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_error.h"

namespace {

using testing::ElementsAre;

class AssetManagerTest : public EngineTest {
protected:
    AssetManagerTest()
    {
        // The scene test replaces the open scenes, and without this the manager would go with
        // them.
        assets->Object()->KeepAcrossScenes();
        for (const char* path : {"bundles/Toy_Bundle/Top.yaml", "bundles/Toy_Bundle/Balls/9.1_Red.yaml",
                 "bundles/a/b_bundle_x/c.yaml", "resources/Toys/Kite.yaml"})
            engine::ContentIndex::Add(path, "{}");
        engine::ContentIndex::Add("bundles/Attic_merged_Bundle/Attic_merged.scene.yaml", "children: {Trunk: {}}");
    }

    // Returns what the callback heard: an empty string on success and "error" on failure. The
    // optional tells an empty answer from none yet.
    std::string Open(const std::string& bundle)
    {
        std::optional<std::string> result;
        assets->LoadBundle(bundle, [&](const std::string& heard) { result = heard; });
        RunUntil([&] { return result.has_value(); });
        return *result;
    }

    void LoadScene(const std::string& id)
    {
        int calls = 0;
        assets->LoadScene(id, [&] { ++calls; });
        // Runs a fixed number of frames instead of stopping at the first call, so that a second
        // call would be counted too.
        RunFrames(10);
        EXPECT_EQ(calls, 1);
    }

    Ref<AssetManager> assets = Spawn<AssetManager>();
};

TEST_F(AssetManagerTest, TakesIdsApart)
{
    // The bundle is the folder with _bundle within its name, in lower case, wherever it stands in
    // the path. The last segment is not taken for it here.
    EXPECT_EQ(AssetManager::GetBundleFromId("a/B_Bundle_x/c_bundle"), "b_bundle_x");
    EXPECT_EQ(AssetManager::GetBundleFromId("GameMode/MainMode"), "");
    EXPECT_EQ(AssetManager::GetSceneFromId("Attic_Bundle/Attic"), "Attic");
    EXPECT_EQ(AssetManager::GetSceneFromId("a/b/c"), "");
    // The additive partner of a scene is found by its name: _merged gives way to _additive.
    EXPECT_EQ(AssetManager::GetAdditiveSceneFromId("Attic_merged_Bundle/Attic_merged"), "Attic_additive");
    EXPECT_EQ(AssetManager::GetAssetIdFromBundlePath("Attic_merged_Bundle/Attic_merged"), "attic_merged");
}

TEST_F(AssetManagerTest, LoadsAtOnceOnlyFromResourcesOpenBundlesAndTheCache)
{
    engine::ContentIndex::Add("resources/Toys/Kite.data.yaml", "tails: 2");
    // One id serves both the data file and the object of that name, and the type asked for decides
    // between them.
    EXPECT_EQ(assets->LoadAsset<base::Json>("Toys/Kite", AssetStorage::CUSTOM)->At("tails"), 2);
    EXPECT_TRUE(assets->LoadAsset("toys/KITE", AssetStorage::CUSTOM));
    EXPECT_FALSE(assets->LoadAsset("toy_bundle/top.prefab", AssetStorage::PERMANENT));
    // Neither the CUSTOM loads nor the one that failed have left anything in the cache.
    EXPECT_TRUE(assets->GetAssets().empty());

    EXPECT_EQ(Open("Toy_Bundle"), "");
    const Ref<SceneObject> top = assets->LoadAsset("TOY_bundle/Top.prefab", AssetStorage::PERMANENT);
    EXPECT_EQ(top->Name(), "Top");
    for (const char* id : {"toy_bundle/../toys/kite", "/toys/kite", "../settings", "toy_bundle/none.prefab"})
        EXPECT_FALSE(assets->LoadAsset(id, AssetStorage::PERMANENT)) << id;

    // With false the loaded assets stay, so the next load gives the same object from the cache
    // though its bundle is closed. Once UnloadAsset drops it, nothing is left to load from.
    assets->UnloadBundle("toy_bundle", false);
    EXPECT_EQ(assets->LoadAsset("toy_bundle/top.prefab", AssetStorage::PERMANENT), top);
    assets->UnloadAsset("Toy_Bundle/Top.prefab");
    EXPECT_FALSE(assets->LoadAsset("toy_bundle/top.prefab", AssetStorage::PERMANENT));
}

TEST_F(AssetManagerTest, CallsEveryLaterLoadBackOnce)
{
    engine::ContentIndex::Add("bundles/Toy_Bundle/Broken.yaml", "Nonsense: {}");
    const ExpectedError error("Broken.yaml:1");
    List<std::string> heard;
    for (const char* id : {"a/b_bundle_x/c.prefab", "toy_bundle/top", "toy_bundle/broken", "no_bundle/top"}) {
        assets->LoadAsset(
            id, [&](Ref<SceneObject> asset) { heard.Add(asset ? asset->Name() : "none"); }, AssetStorage::TEMPORARY);
    }
    // No callback runs inside LoadAsset itself, so a caller can finish its own work first. The
    // order of the answers is left open, but failures answer as well.
    EXPECT_TRUE(heard.IsEmpty());
    RunFrames(5);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("c", "Top", "none", "none"));
    // Two of the three bundles asked for exist, and the one that failed to open is not kept.
    EXPECT_EQ(assets->GetBundles().Count(), 2);
    EXPECT_EQ(Open("no_bundle"), "error");
    EXPECT_EQ(Open(".."), "error");
}

TEST_F(AssetManagerTest, ListsAndRegistersAWholeBundle)
{
    assets->LoadAllAssetsFromBundle("no_bundle", AssetStorage::PERMANENT);
    assets->LoadAllAssetsFromBundle("toy_bundle", AssetStorage::PERMANENT);
    RunFrames(3);
    // Assets loaded as a whole bundle are keyed by bare file name, case and inner dots kept.
    EXPECT_THAT(assets->GetAssets(), ElementsAre(testing::Key("9.1_Red"), testing::Key("Top")));
    EXPECT_THAT(assets->GetAssetNamesFromBundle("toy_bundle", "/balls/"),
        ElementsAre("assets/bundles/toy_bundle/balls/9.1_red.prefab"));

    const Ref<SceneObject> top = assets->LoadAsset("toy_bundle/top", AssetStorage::CUSTOM);
    // With true the loaded objects are destroyed as well, so a reference still held turns null.
    assets->UnloadBundle("toy_bundle", true);
    EXPECT_FALSE(top);
}

TEST_F(AssetManagerTest, ASceneReplacesTheOpenOnesAndDropsTemporaryAssets)
{
    const Ref<SceneObject> former = SceneObject::Create();
    Open("toy_bundle");
    assets->LoadAsset("toy_bundle/top", AssetStorage::TEMPORARY);
    assets->LoadAsset("toys/kite", AssetStorage::PERMANENT);

    LoadScene("Attic_merged_Bundle/Attic_merged");
    EXPECT_FALSE(former);
    EXPECT_TRUE(SceneObject::Find("/Trunk"));
    EXPECT_FALSE(assets->GetBundle("attic_merged_bundle"));
    // The temporary asset went with the old scene, and only the permanent one is left.
    EXPECT_THAT(assets->GetAssets(), ElementsAre(testing::Key("toys/kite")));

    const ExpectedError error("There is no scene");
    // A scene that does not exist still calls back once, and the open scene stays as it was.
    LoadScene("../Cellar");
    EXPECT_TRUE(SceneObject::Find("/Trunk"));
}

}  // namespace
