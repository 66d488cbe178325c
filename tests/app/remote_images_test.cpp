/*
 * Fetches pictures through DownloadManager from a sandbox server and counts the requests, which
 * shows whether the cache answered instead. A test that needs the cache folder in a certain state
 * sets it before CacheManager is spawned, since that is when old files are removed. A download
 * that fails comes back as an empty sprite and leaves no file behind.
 */
#include "app/images/cache_manager.h"
#include "app/images/download_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/art/sprite.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "sandbox/server.h"
#include "tests/support/engine_test.h"

namespace {

namespace fs = std::filesystem;

class RemoteImagesTest : public EngineTest {
protected:
    RemoteImagesTest()
    {
        Sandbox.OnRequest = [this](const sandbox::Request&) { ++Requests; };
        platform::Settings::Override("images.server", Sandbox.BaseUrl());
    }

    static Ptr<engine::Sprite> Fetch(const std::string& id)
    {
        // The optional tells no answer yet from an answer without a sprite.
        std::optional<Ptr<engine::Sprite>> answer;
        DownloadManager::Instance()->DownloadTextureToSprite(id, [&](Ptr<engine::Sprite> sprite) { answer = sprite; });
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    }

    const fs::path Folder = platform::Folders::Cache() / "CachedImages";
    sandbox::Server Sandbox;
    int Requests = 0;
};

TEST_F(RemoteImagesTest, APictureIsDownloadedOnceUnlessItsFileIsDamaged)
{
    Spawn<CacheManager>();
    EXPECT_EQ(Fetch("lantern_night.jpg")->Size(), Vec2(768, 432));
    // Cached files go by the last part of the id, so this finds the picture fetched above and
    // makes no request.
    EXPECT_TRUE(Fetch("elsewhere/lantern_night.jpg"));
    EXPECT_EQ(Requests, 1);

    platform::WriteFile(Folder / "lantern_night.jpg", "soot");
    EXPECT_TRUE(Fetch("lantern_night.jpg"));
    EXPECT_EQ(Requests, 2);
}

TEST_F(RemoteImagesTest, AFailureGivesNoSpriteAndCachesNothing)
{
    Spawn<CacheManager>();
    Sandbox.Plan().Replace("/qel-gamedata/news/emerald_tree.jpg", "no picture");
    EXPECT_FALSE(Fetch("emerald_tree.jpg"));
    EXPECT_FALSE(Fetch("unknown.jpg"));
    EXPECT_THAT(platform::ListFiles(Folder), testing::IsEmpty());
}

TEST_F(RemoteImagesTest, WithoutAFolderEveryPictureIsDownloaded)
{
    // A plain file where the folder should be keeps the cache from storing anything.
    platform::WriteFile(Folder, "a file in the way");
    Spawn<CacheManager>();
    EXPECT_TRUE(Fetch("unlit_keep.jpg") && Fetch("unlit_keep.jpg"));
    EXPECT_EQ(Requests, 2);
}

TEST_F(RemoteImagesTest, AStartKeepsTheTenNewestFiles)
{
    for (int age = 0; age < 12; ++age) {
        const fs::path file = Folder / std::to_string(age);
        platform::WriteFile(file, "");
        // File n is n hours old, so 10 and 11 are the two oldest of the twelve.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(age));
    }
    Spawn<CacheManager>();
    EXPECT_THAT(platform::ListFiles(Folder), testing::SizeIs(10));
    EXPECT_FALSE(fs::exists(Folder / "10") || fs::exists(Folder / "11"));
}

}  // namespace
