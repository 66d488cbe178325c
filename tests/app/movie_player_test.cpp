/*
 * Plays the intro movie through MoviePlayer and its iOS variant and gathers in Ends what each end
 * reports, true for a skip. While a movie runs the UI camera is off, and afterwards it is put back
 * to what it was. The skip button shows only for a time after a touch or the back key.
 */
#include "app/movies/movie_player_ios.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "tests/support/window_test.h"

namespace {

using testing::ElementsAre;

class MoviePlayerTest : public WindowTest {
protected:
    void Play(bool showSkip)
    {
        MoviePlayer::Instance()->PlayMovie(
            MoviePlayer::IntroMovie, [this](bool skipped) { Ends.push_back(skipped); }, showSkip);
        RunFor(0.5);
    }

    std::vector<bool> Ends;
};

TEST_F(MoviePlayerTest, AMovieRunsToItsEndOnceAndLeavesTheCamerasAsTheyWere)
{
    Spawn<MoviePlayer>();
    for (const bool wasOn : {true, false}) {
        Windows->GetUICamera()->SetEnabled(wasOn);
        Play(false);
        // Asked for while a movie runs, this is dropped: no skip button comes and no second end is
        // reported.
        Play(true);
        Back();
        EXPECT_FALSE(Windows->GetUICamera()->IsEnabled() || IsVisible("SkipButton"));
        RunUntil([] { return !MoviePlayer::Instance()->IsPlaying(); });
        EXPECT_EQ(Windows->GetUICamera()->IsEnabled(), wasOn);
    }
    EXPECT_THAT(Ends, ElementsAre(false, false));
}

TEST_F(MoviePlayerTest, TheSkipButtonStaysForThreeSecondsAfterATouchAndTheBackKeyReachesNothingElse)
{
    Spawn<MoviePlayer>();
    Play(true);
    Back();
    RunFor(2.5);
    EXPECT_TRUE(IsVisible("SkipButton"));
    // 2.5 and 1 make 3.5 seconds, past the three that the button stays.
    RunFor(1);
    EXPECT_FALSE(IsVisible("SkipButton"));

    Tap("MoviePlayerScreen");
    Tap("SkipButton");
    EXPECT_THAT(Ends, ElementsAre(true));
    EXPECT_EQ(Windows->ActiveWindows(), 0);
}

TEST_F(MoviePlayerTest, OnIOSAPauseEndsTheMovie)
{
    Spawn<MoviePlayeriOS>();
    Play(true);
    engine::SetPaused(true);
    engine::SetPaused(false);
    EXPECT_THAT(Ends, ElementsAre(false));
    EXPECT_FALSE(IsVisible("MoviePlayerScreen"));
}

}  // namespace
