// The welcome-video player on a headless stage with a manual clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "App.h"
#include "fw/utils/kvb/VideoPlayer.h"
#include "platform/display/Sprite.h"
#include "platform/media/TestMedia.h"
#include "platform/media/VideoSurface.h"
#include "platform/render/TestHarness.h"

using fw::utils::kvb::VideoPlayer;

namespace {

class WelcomeVideoTest : public ::testing::Test {
  protected:
    // Set before a test opens any sound, so the suite also runs on a machine with no audio device.
    // The final 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        // Naming the directory after the running test keeps the films of different tests apart.
        dir = test_media::scratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        film = dir + "/welcome.mp4";
        test_media::writeVideo(film, 6, 64, 48, 10, false);
        h.stage().addChild(holder);
        player->addEventListener(VideoPlayer::EventPlayComplete,
                                 [this](platform::events::Event&) { ++completes; });
    }

    // Members are destroyed in reverse order, so the stage declared here outlives the holder and
    // the player.
    platform::render::TestHarness h;
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<VideoPlayer> player = std::make_shared<VideoPlayer>();
    std::string dir, film;
    int completes = 0;
};

TEST_F(WelcomeVideoTest, PlaysIntoItsContainerAndReportsTheEnd) {
    player->init(film, holder);
    player->start();
    ASSERT_EQ(player->content()->parent(), holder.get());
    player->content()->setWidth(128);
    h.advance(300);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(completes, 0);
    h.advance(1000);
    EXPECT_EQ(completes, 1);
    // The width set during playback must not fall back to the film's own when it ends.
    EXPECT_DOUBLE_EQ(player->content()->width(), 128);
    player->dispose();
    EXPECT_EQ(player->content()->parent(), nullptr);
}

TEST_F(WelcomeVideoTest, SkippingDisposesFromTheCompletionOrAtAnyTime) {
    player->init(film, holder);
    player->start();
    h.advance(200);
    // Disposed during playback, the player must stay silent for longer than the rest of the film
    // lasts.
    player->dispose();  // the close button
    h.advance(1500);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(player->isPlaying());

    // The listener disposes the player from inside its own event. It captures the pointer by
    // reference, since a copy held by the player's own listener would keep the player alive
    // forever.
    auto other = std::make_shared<VideoPlayer>();
    other->addEventListener(VideoPlayer::EventPlayComplete,
                            [&](platform::events::Event&) { other->dispose(); });
    other->init(film, holder);
    other->start();
    h.advance(1500);
    EXPECT_EQ(other->content()->parent(), nullptr);
}

TEST_F(WelcomeVideoTest, MissingFileOrContainerShowsNothingAndNeverCompletes) {
    player->init(dir + "/missing.mp4", holder);
    player->start();
    EXPECT_EQ(player->content()->parent(), nullptr);
    auto bare = std::make_shared<VideoPlayer>();
    // A null container is accepted. The counter listens to the fixture's player alone, so this one
    // is judged by isPlaying.
    bare->init(film, nullptr);
    bare->start();
    h.advance(1500);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(bare->isPlaying());
}

}  // namespace
