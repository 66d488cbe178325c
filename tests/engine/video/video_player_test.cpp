#include "engine/video/video_player.h"

#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/render/display.h"
#include "engine/video/movie_encoder.h"
#include "tests/support/drawing_test.h"
#include "tests/support/expected_error.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class VideoPlayerTest : public DrawingTest {
protected:
    VideoPlayerTest()
    {
        ContentIndex::Add("cinema.yaml", "{Canvas: {}, children: {Screen: {Image: {}, VideoPlayer: {}}}}");
        player = Instantiate("cinema")->GetComponentInChildren<VideoPlayer>();
        player->Ready.Add(player, [this] {
            heard.push_back("ready");
            player->Play();
        });
        player->Ended.Add(player, [this] { heard.push_back("ended"); });
    }

    /// One second of red and one of blue, above a green band.
    static std::string FlagMovie()
    {
        return EncodeMovie(4, 2, [](int frame) {
            platform::Bitmap picture(
                40, 40, frame < 2 ? platform::Pixel{200, 0, 0, 255} : platform::Pixel{0, 0, 200, 255});
            picture.Paste(platform::Bitmap(40, 20, {0, 200, 0, 255}), 0, 20);
            return picture;
        });
    }

    Ref<VideoPlayer> player;
    std::vector<std::string> heard;
};

TEST_F(VideoPlayerTest, ShowsEachPictureAtItsTimeAndReportsTheEndOnce)
{
    ContentIndex::Add("movies/flag.ogv", FlagMovie());
    player->Load("flag.mp4");
    EXPECT_THAT(heard, ElementsAre());
    RunFor(0.5);
    EXPECT_THAT(Display::Screenshot().At(32, 16), IsColor(200, 0, 0, 12));
    EXPECT_THAT(Display::Screenshot().At(32, 48), IsColor(0, 200, 0, 12));
    RunFor(1.3);
    EXPECT_THAT(Display::Screenshot().At(32, 16), IsColor(0, 0, 200, 12));
    EXPECT_THAT(heard, ElementsAre("ready"));
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("ready", "ended"));
}

TEST_F(VideoPlayerTest, AMovieThatCannotBeReadEndsAtOnce)
{
    const ExpectedError error("There is no movie");
    ContentIndex::Add("movies/torn.ogv", FlagMovie().substr(0, 100));
    for (const std::string_view name : {"torn.mp4", "missing.mp4"}) {
        heard.clear();
        player->Load(name);
        RunFrames(2);
        EXPECT_THAT(heard, ElementsAre("ready", "ended"));
    }
}

}  // namespace
