/*
 * Tests effects and music against a hand-moved millisecond clock, so endings are checked without
 * waiting for real playback. The players read the fixture's clock through a lambda, and
 * completions are expected when tick() runs after the due time. Real SDL_mixer calls such as
 * Mix_Playing confirm what the mixer itself is doing. AudioDevice is one instance shared by the
 * tests, so a test that closes or disables it affects those that follow.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TestMedia.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/EffectPlayer.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/MusicPlayer.h"

using namespace platform::media;

namespace {

class AudioTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // No sound card on the build machines.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override {
        // The folder is named after the running test, so tests do not overwrite one another's
        // files.
        dir = test_media::scratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        quarter = dir + "/quarter.wav";
        half = dir + "/half.wav";
        test_media::writeWav(quarter, 0.25);
        test_media::writeWav(half, 0.5);
    }

    // Milliseconds; the 0.25 s file is due at 250. gtest builds a new fixture per test, so it
    // starts at 0 again.
    double now = 0;
    std::string dir, quarter, half;
};

}  // namespace

TEST_F(AudioTest, OpensOnTheDummyDriver) {
    ASSERT_TRUE(AudioDevice::instance().open());
    EXPECT_EQ(AudioDevice::instance().driver(), "dummy");
    EXPECT_NEAR(MediaProbe::durationSeconds(quarter), 0.25, 0.01);
    // A negative duration means the file could not be probed.
    EXPECT_LT(MediaProbe::durationSeconds(dir + "/none.wav"), 0);
}

TEST_F(AudioTest, OpeningAheadEndsAsOpeningInPlace) {
    AudioDevice& device = AudioDevice::instance();
    struct Case {
        const char* what;
        bool ahead;
        bool disableFirst;  // disabled while the probe may still run
    };
    const Case cases[] = {
        {"in place", false, false},
        {"ahead", true, false},
        {"ahead, asked twice", true, false},
        {"ahead, then disabled", true, true},
    };
    for (const Case& c : cases) {
        // Brings the shared device back to closed and enabled, so a row does not inherit the state
        // of the one before.
        device.close();
        device.enable();
        if (c.ahead) {
            device.openAhead();
            device.openAhead();
        }
        if (c.disableFirst) {
            device.disable();
            // A probe started by openAhead may finish late; its result must not bring a disabled
            // device back to open.
            EXPECT_FALSE(device.open()) << c.what;
            EXPECT_FALSE(device.isOpen()) << c.what;
            device.enable();
        }
        ASSERT_TRUE(device.open()) << c.what;
        EXPECT_TRUE(device.isOpen()) << c.what;
        EXPECT_EQ(device.driver(), "dummy") << c.what;
        // The channels are set up whichever thread opened the mixer.
        EXPECT_EQ(Mix_AllocateChannels(-1), AudioDevice::kMixChannels) << c.what;
        EffectPlayer effects([this] { return now; });
        // An id of 0 means nothing was started.
        EXPECT_NE(effects.play(quarter, 1), 0u) << c.what;
        EXPECT_EQ(effects.playingCount(), 1u) << c.what;
    }
    // Leaves the mixer closed. Later tests that count mixer channels without calling open() rely
    // on play() to open it again.
    device.close();
}

TEST_F(AudioTest, EffectsPlayTogetherAndEndOnTime) {
    EffectPlayer effects([this] { return now; });
    int done = 0;
    // With the longer sound below, 13 overlap, more than the 8 channels SDL_mixer allots by
    // default.
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(effects.play(quarter, 1, [&] { ++done; }), 0u);
    // Adding 100 keeps this completion apart from the twelve short ones in a single counter: 12
    // means just the short ones, 112 means both kinds. Two rounds of 0.5 s end at 1000.
    EXPECT_NE(effects.play(half, 2, [&] { done += 100; }), 0u);
    EXPECT_EQ(effects.cacheSize(), 2u);  // loaded once each
    EXPECT_NEAR(effects.soundSeconds(quarter), 0.25, 0.001);
    EXPECT_EQ(effects.playingCount(), 13u);
    // 10 ms before the short sounds are due at 250; the next step is 1 ms after.
    now = 240;
    effects.tick();
    EXPECT_EQ(done, 0);
    now = 251;
    effects.tick();
    EXPECT_EQ(done, 12);
    now = 990;
    effects.tick();
    EXPECT_EQ(done, 12);
    now = 1001;
    effects.tick();
    EXPECT_EQ(done, 112);
    EXPECT_EQ(effects.playingCount(), 0u);
}

TEST_F(AudioTest, StoppedEffectsFallSilentWithoutCompletion) {
    EffectPlayer effects([this] { return now; });
    int done = 0;
    const auto first = effects.play(half, 1, [&] { ++done; });
    effects.play(half, 1, [&] { ++done; });
    EXPECT_EQ(Mix_Playing(-1), 2);
    effects.stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    effects.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Far beyond the 500 ms length, so a completion left pending by stop or stopAll would fire in
    // this tick.
    now = 5000;
    effects.tick();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(effects.playingCount(), 0u);
}

TEST_F(AudioTest, SilenceSwitchPlaysAndLoadsNothing) {
    EffectPlayer effects([this] { return now; });
    effects.setSilenced(true);
    EXPECT_EQ(effects.play(quarter), 0u);
    // Silenced play must return before loading, otherwise the file would show up in the cache.
    EXPECT_FALSE(effects.isCached(quarter));
    effects.setSilenced(false);
    // The refusal while silenced is not remembered against the sound.
    EXPECT_NE(effects.play(quarter), 0u);
}

TEST_F(AudioTest, AnEffectThatFailsToLoadIsReportedOnceAndStaysSilent) {
    EffectPlayer effects([this] { return now; });
    std::vector<std::string> errors;
    effects.setErrorHandler([&](const std::string& name, const std::string&) { errors.push_back(name); });
    const std::string missing = dir + "/missing.mp3";
    const std::string junk = dir + "/junk.wav";
    std::ofstream(junk) << "RIFF but not really";
    EXPECT_EQ(effects.play(missing), 0u);
    // The second attempt must add no error; the list checked below holds this name once.
    EXPECT_EQ(effects.play(missing), 0u);
    EXPECT_EQ(effects.play(junk), 0u);
    EXPECT_FALSE(effects.preload("bytes", std::vector<std::uint8_t>(64, 0x5a)));
    EXPECT_FALSE(effects.preload("nothing", {}));
    EXPECT_EQ(errors, (std::vector<std::string>{missing, junk, "bytes", "nothing"}));
    // A failed load is cached as well, which is how the repeated play stays quiet.
    EXPECT_TRUE(effects.isCached(missing));
}

TEST_F(AudioTest, MusicRepeatsPausesAndEndsOnTime) {
    MusicPlayer music([this] { return now; });
    int done = 0;
    music.setCompleteHandler([&] { ++done; });
    ASSERT_TRUE(music.play(half, 2));
    EXPECT_NEAR(music.trackSeconds(), 0.5, 0.01);
    // Two rounds of 0.5 s make 1000 ms. 300 are used before the pause and 700 remain, so after
    // resuming at 60000 the end falls at 60700, between the two ticks below.
    now = 300;
    music.tick();
    music.pause();
    now = 60000;  // in the background for a minute
    music.tick();
    EXPECT_EQ(done, 0);
    music.resume();
    now = 60690;
    music.tick();
    EXPECT_EQ(done, 0);
    now = 60710;
    music.tick();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, MusicPausesWhileTheAppIsInTheBackground) {
    MusicPlayer music([this] { return now; });
    platform::events::EventDispatcher app;
    music.followLifecycle(app);
    int done = 0;
    music.setCompleteHandler([&] { ++done; });
    ASSERT_TRUE(music.play(half, 1));
    now = 200;
    // 200 of 500 ms have played. The remaining 300 count from the ACTIVATE at 9000, giving an end
    // at 9300.
    app.dispatchEvent(platform::events::Event(platform::events::Event::DEACTIVATE));
    EXPECT_TRUE(music.isPaused());
    EXPECT_TRUE(Mix_PausedMusic());
    now = 9000;
    music.tick();
    EXPECT_EQ(done, 0);
    app.dispatchEvent(platform::events::Event(platform::events::Event::ACTIVATE));
    EXPECT_FALSE(Mix_PausedMusic());
    now = 9310;
    music.tick();
    EXPECT_EQ(done, 1);
}

TEST_F(AudioTest, LoopedMusicPlaysUntilReplacedOrStopped) {
    MusicPlayer music([this] { return now; });
    int done = 0;
    music.setCompleteHandler([&] { ++done; });
    ASSERT_TRUE(music.play(quarter));
    // 400 times the track length: without a repeat count the music has no end time.
    now = 100000;
    music.tick();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    ASSERT_TRUE(music.play(half));
    EXPECT_EQ(music.path(), half);
    // Neither being replaced nor being stopped counts as completion, so done stays 0.
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(done, 0);
}

TEST_F(AudioTest, VolumeIsAppliedToThePlayingTrack) {
    MusicPlayer music([this] { return now; });
    ASSERT_TRUE(music.play(quarter));
    struct Case {
        int set, stored, mixer;
    };
    // Volume runs from 0 to 100 and is clamped before scaling to the mixer's range: 250 is stored
    // as 100, -5 as 0, and 50 gives 64 of 128.
    for (const Case& c : {Case{0, 0, 0}, Case{100, 100, MIX_MAX_VOLUME}, Case{50, 50, MIX_MAX_VOLUME / 2},
                          Case{250, 100, MIX_MAX_VOLUME}, Case{-5, 0, 0}}) {
        music.setVolume(c.set);
        EXPECT_EQ(music.volume(), c.stored);
        // Passing -1 queries the mixer volume without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
    }
}

TEST_F(AudioTest, WithoutSoundEverythingSucceedsSilentlyAndEndsOnTime) {
    AudioDevice::instance().disable();
    {
        EffectPlayer effects([this] { return now; });
        MusicPlayer music([this] { return now; });
        int effectDone = 0, musicDone = 0;
        // Quarter twice and half once both last 500 ms, so one pair of ticks at 490 and 510 covers
        // both players.
        EXPECT_NE(effects.play(quarter, 2, [&] { ++effectDone; }), 0u);
        music.setCompleteHandler([&] { ++musicDone; });
        EXPECT_TRUE(music.play(half, 1));
        music.setVolume(30);
        EXPECT_FALSE(AudioDevice::instance().isOpen());
        now = 490;
        effects.tick();
        music.tick();
        EXPECT_EQ(effectDone + musicDone, 0);
        now = 510;
        effects.tick();
        music.tick();
        EXPECT_EQ(effectDone, 1);
        EXPECT_EQ(musicDone, 1);
        // Even with sound disabled, a missing track is still a failure.
        EXPECT_FALSE(music.play(dir + "/missing.mp3"));
    }
    // The device is shared, so leaving it disabled would mute the tests that run afterwards.
    AudioDevice::instance().enable();
    EXPECT_TRUE(AudioDevice::instance().open());
}

TEST_F(AudioTest, MusicThatCannotBeReadPlaysNothing) {
    MusicPlayer music([this] { return now; });
    EXPECT_FALSE(music.play(dir + "/missing.mp3"));
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(music.lastError().empty());
}
