/*
 * Plays short generated films through a VideoPlayer whose clock is a plain number that the tests
 * move by hand, so timing can be checked to the step. The fixture writes a film and gives the
 * player handlers that record pictures, completions and errors. A test calls start, then
 * alternates tick with moving the clock, and reads the records afterwards. The same steps are
 * repeated with unreadable and damaged files, without sound, and with a surface receiving the
 * pictures.
 */
#include "platform/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "TestMedia.h"
#include "platform/media/VideoSurface.h"

using namespace platform::media;

namespace {

std::vector<char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class VideoPlayerTest : public ::testing::Test {
  protected:
    // Runs once before the first fixture is built, so the driver is chosen before a player can
    // open audio. The last argument replaces a value already set.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        // One folder per test: ctest runs them side by side.
        dir = test_media::scratchDir(std::string("video-") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        film = dir + "/welcome.mp4";
        // Ten pictures of 64 by 48 at 10 per second make a film of 1000 ms, which the timing
        // checks rely on.
        test_media::writeVideo(film, 10, 64, 48, 10, true);
        player.setFrameHandler([this](const VideoFrame& f) {
            shown.push_back(f.index);
            // Offset of the middle pixel at four bytes each: for 64 by 48 it is (24 * 64 + 32) * 4
            // = 6272. Red, green and blue are the first three bytes there.
            const std::uint8_t* p =
                &f.pixels[static_cast<std::size_t>((f.height / 2 * f.width + f.width / 2) * 4)];
            centre.push_back({p[0], p[1], p[2]});
        });
        player.setCompleteHandler([this] { completedAt.push_back(now); });
        player.setErrorHandler([this](const std::string& e) { errors.push_back(e); });
    }

    // Steps the clock frame by frame until the player stops playing (bounded).
    void runToEnd(double stepMs = 33) {
        // The limit of 2000 steps, 66 seconds of clock at 33 ms, keeps a player that never
        // finishes from hanging the run. Time moves after the tick, so a completion is recorded at
        // the time of the tick that caused it.
        for (int i = 0; i < 2000 && player.state() == VideoPlayer::State::Playing; ++i) {
            player.tick();
            now += stepMs;
        }
    }

    std::string dir, film;
    double now = 0;
    VideoPlayer player{[this] { return now; }};
    std::vector<int> shown;
    std::vector<test_media::Rgb> centre;
    std::vector<double> completedAt;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(VideoPlayerTest, PlaysEveryPictureIntoTheFrameAndCompletesOnTime) {
    player.start(film);
    EXPECT_TRUE(shown.empty());  // nothing happens before the tick
    runToEnd();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(shown.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], i);
        const test_media::Rgb want = test_media::pictureColour(i);
        const test_media::Rgb got = centre[static_cast<std::size_t>(i)];
        EXPECT_NEAR(got.r, want.r, 12) << "picture " << i;
        EXPECT_NEAR(got.g, want.g, 12) << "picture " << i;
        EXPECT_NEAR(got.b, want.b, 12) << "picture " << i;
    }
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_GE(completedAt[0], 1000);  // ten pictures at 10 per second
    // Ticks fall on multiples of 33, so the first one past the end comes at 31 * 33 = 1023, less
    // than one step late.
    EXPECT_LT(completedAt[0], 1000 + 33);
    EXPECT_EQ(player.state(), VideoPlayer::State::Complete);
    EXPECT_EQ(player.frame().width, 64);
    EXPECT_EQ(player.frame().pixels.size(), 64u * 48 * 4);
}

TEST_F(VideoPlayerTest, PlaysWithSoundOnTheDummyDriver) {
    player.start(film);
    player.tick();
    EXPECT_TRUE(player.hasSound());
    runToEnd();
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(VideoPlayerTest, ALatePlayerCatchesUpWithoutSkippingTheEnd) {
    player.start(film);
    player.tick();
    now = 5000;  // the game stalled
    runToEnd();
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(player.frame().index, 9);
}

TEST_F(VideoPlayerTest, StoppedPlayerSendsNothingMore) {
    player.start(film);
    player.tick();
    now = 300;
    player.tick();
    player.stop();
    const auto seen = shown.size();
    // The loop makes no tick once the player is Idle, which is why a tick is also made by hand
    // below.
    runToEnd();
    now = 10000;
    player.tick();
    EXPECT_EQ(shown.size(), seen);
    EXPECT_TRUE(completedAt.empty());
    EXPECT_EQ(player.state(), VideoPlayer::State::Idle);
}

TEST_F(VideoPlayerTest, FilesThatCannotPlayGiveAnErrorEvent) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<char> noise(20000);
    for (char& c : noise)
        c = static_cast<char>(rng());
    writeFile(dir + "/noise.mp4", noise);
    writeFile(dir + "/empty.mp4", {});
    // A playlist that would make the player fetch or open other things is not played.
    std::ofstream(dir + "/list.m3u8")
        << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:9/x.ts\n";
    // The temporary stream closes at the end of the statement, so the list is on disk before the
    // player opens it. It names a film that does exist, so a missing target cannot be the cause of
    // the error.
    std::ofstream(dir + "/concat.txt") << "ffconcat version 1.0\nfile welcome.mp4\n";
    const std::vector<std::string> bad = {dir + "/missing.mp4",
                                          dir + "/noise.mp4",
                                          dir + "/empty.mp4",
                                          dir + "/list.m3u8",
                                          dir + "/concat.txt",
                                          "concat:" + film + "|" + film,
                                          "http://127.0.0.1:9/welcome.mp4"};
    for (const std::string& path : bad) {
        SCOPED_TRACE(path);
        // Errors are counted per path, while completedAt is left alone because none of these paths
        // may complete. One player takes them all, so start must also work after a failure.
        errors.clear();
        player.start(path);
        runToEnd();
        EXPECT_EQ(player.state(), VideoPlayer::State::Failed);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(completedAt.empty());
    }
}

TEST_F(VideoPlayerTest, DamagedFilesEndWithoutCrashing) {
    const std::vector<char> good = readFile(film);
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
    };
    const Case cases[] = {
        {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
        {"cut near the start", [](auto& b) { b.resize(200); }},
        {"scrambled pictures",
         [](auto& b) {
             std::mt19937 rng(3);
             // Overwrites every seventh byte of the middle third and leaves both ends intact.
             for (std::size_t i = b.size() / 3; i < b.size() * 2 / 3; i += 7)
                 b[i] = static_cast<char>(rng());
         }},
        {"scrambled header",
         [](auto& b) {
             std::mt19937 rng(5);
             for (std::size_t i = 8; i < 300 && i < b.size(); i += 3)
                 b[i] = static_cast<char>(rng());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> bytes = good;
        c.damage(bytes);
        const std::string path = dir + "/damaged.mp4";
        writeFile(path, bytes);
        completedAt.clear();
        errors.clear();
        player.start(path);
        runToEnd();
        EXPECT_NE(player.state(), VideoPlayer::State::Playing);
        // Either outcome is accepted for a damaged file, but exactly one event must arrive: a
        // completion or an error, not both and not neither.
        EXPECT_EQ(completedAt.size() + errors.size(), 1u);
    }
}

TEST_F(VideoPlayerTest, PlaysInSilentMode) {
    // The device is shared by the whole process, so it is enabled again on the last line. An
    // ASSERT in between could return early and leave it off for later tests.
    AudioDevice::instance().disable();
    player.start(film);
    runToEnd();
    EXPECT_FALSE(player.hasSound());
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(completedAt.size(), 1u);
    AudioDevice::instance().enable();
}

TEST_F(VideoPlayerTest, PicturesOnlyWithoutAnAudioDevice) {
    VideoPlayer mute([this] { return now; }, nullptr);
    bool done = false;
    mute.setCompleteHandler([&] { done = true; });
    mute.start(film);
    // At 50 ms a step the 100 rounds cover five seconds, ample for a film of one second.
    for (int i = 0; i < 100 && !done; ++i) {
        mute.tick();
        now += 50;
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(mute.hasSound());
}

TEST_F(VideoPlayerTest, PicturesReachTheSurfaceBitmapAtTheSizeAskedFor) {
    VideoSurface surface;
    surface.setWidth(320);  // before any picture: kept for later
    surface.setHeight(96);
    surface.attach(player);
    player.start(film);
    player.tick();
    // ASSERT rather than EXPECT, because the next lines dereference the bitmap.
    ASSERT_TRUE(surface.bitmapData());
    EXPECT_EQ(surface.bitmapData()->width(), 64);
    EXPECT_DOUBLE_EQ(surface.width(), 320);
    EXPECT_DOUBLE_EQ(surface.height(), 96);
    // Each picture lasts 100 ms, so 550 falls in the middle of picture 5, well away from a change
    // of picture.
    now = 550;
    player.tick();
    // The pixel is packed as alpha, red, green, blue from the top byte down, hence the shifts by
    // 24, 16 and 8.
    const std::uint32_t p = surface.bitmapData()->getPixel32(32, 24);
    const test_media::Rgb want = test_media::pictureColour(5);
    EXPECT_EQ(p >> 24, 0xffu);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), want.r, 12);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xff), want.g, 12);
    EXPECT_NEAR(static_cast<int>(p & 0xff), want.b, 12);
    surface.clear();
    EXPECT_FALSE(surface.bitmapData());
}
