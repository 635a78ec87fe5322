// The game's audio player on the dummy sound driver, timed by the test harness's manual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "App.h"
#include "fw/data/ConstPrivateConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "platform/media/EffectPlayer.h"
#include "platform/media/MusicPlayer.h"
#include "platform/media/TestMedia.h"
#include "platform/render/TestHarness.h"

using fw::utils::morv::AudioPlayer;
using platform::data::Value;

namespace {

// Plays short generated sounds through the one AudioPlayer and checks its music, effects, volume
// and settings. Time moves only in later(), which advances the harness clock and then ticks both
// players. The player and its effect cache live on from test to test, so clean() resets the player
// before and after each one, and SetUp gives each run its own folder. The last tests play the
// client's own sound files and an address below the application directory.
class AudioPlayerTest : public ::testing::Test {
  protected:
    // SDL reads this variable when audio is opened, so it is set before the first test; the 1
    // overwrites a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        App::log().setDebugOutput(false);
        // The player's effect cache outlives the test: a folder of its own for each run of a test
        // (a repeated one too), so that no sound of an earlier run is found cached by its path.
        static int runs = 0;
        dir = test_media::scratchDir(
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(++runs));
        track = dir + "/bg1.wav";
        effect = dir + "/click.wav";
        // The looping test counts on this length of 500 ms.
        test_media::writeWav(track, 0.5);
        test_media::writeWav(effect, 0.1);
        clean();
    }
    void TearDown() override { clean(); }
    // The player is one for the whole binary: each test starts from a silent one with the defaults.
    void clean() {
        a.stopBGM();
        a.effects().stopAll();
        a.SilenceES = false;
        a.setVolume(100);
        a.habitPetNum = 1;
        a.isShowLoginBtn = true;
        a.playVideo = true;
        a.isAgreeGamePolicy = false;
    }
    void later(int ms) {
        h.clock().advance(ms);
        a.music().tick();
        a.effects().tick();
    }

    // Members are built in the order of declaration, so the harness exists before the player is
    // first asked for.
    platform::render::TestHarness h;
    AudioPlayer& a = AudioPlayer::getInstance();
    std::string dir, track, effect;
};

TEST_F(AudioPlayerTest, VolumeAppliesAtOnceToThePlayingTrack) {
    a.PlayBGM(track, true);
    ASSERT_TRUE(a.music().isPlaying());
    EXPECT_EQ(a.music().volume(), 100);
    a.setVolume(0);
    EXPECT_EQ(a.music().volume(), 0);
    a.setVolume(100);
    EXPECT_EQ(a.music().volume(), 100);
    // A volume above the range is cut to 100.
    a.setVolume(250);
    EXPECT_EQ(a.Volume(), 100);
    // A new track starts at the stored volume.
    a.setVolume(0);
    a.PlayBGM(track);
    EXPECT_EQ(a.music().volume(), 0);
}

TEST_F(AudioPlayerTest, LoopedTrackGoesOnAndAPlainOneEndsAfterOnePass) {
    a.PlayBGM(track, true);
    // 2600 ms is more than five passes of the 500 ms track, so only a loop can still be playing.
    later(2600);
    EXPECT_TRUE(a.music().isPlaying());
    a.PlayBGM(track);
    later(300);
    // Restarted from the beginning: 300 ms into a fresh pass.
    EXPECT_TRUE(a.music().isPlaying());
    // 300 + 250 = 550 ms is past the end of the single pass.
    later(250);
    EXPECT_FALSE(a.music().isPlaying());
    a.PlayBGM(dir + "/missing.mp3", true);
    EXPECT_FALSE(a.music().isPlaying());
}

TEST_F(AudioPlayerTest, EffectsFollowTheSilenceSwitchOfTheSettings) {
    a.readSettings(fw::data::ConstPrivateConfig::PrivateDefault(), Value::object({{"loginBtn", false}}),
                   Value::object({{"yinsi", true}}));
    EXPECT_TRUE(a.SilenceES) << "the stored default silences effects";
    EXPECT_FALSE(a.isShowLoginBtn);
    EXPECT_TRUE(a.isAgreeGamePolicy);
    // The cache may hold sounds of earlier tests, so its size is compared with this starting value
    // rather than with zero. A silenced effect must not even be loaded.
    std::size_t before = a.effects().cacheSize();
    a.PlayBGS(effect);
    EXPECT_EQ(a.effects().cacheSize(), before);
    EXPECT_EQ(a.effects().playingCount(), 0u);

    // The stored sound value goes into SilenceES as it stands, so false is what makes effects
    // audible.
    a.readSettings(Value::object({{"sound", false}, {"music", 0}}), Value(), Value());
    EXPECT_FALSE(a.SilenceES);
    EXPECT_EQ(a.Volume(), 0);
    a.PlayBGS(effect);
    // No time passes between the two calls, so both are still playing, though they share one cache
    // entry.
    a.PlayBGS(effect);
    EXPECT_EQ(a.effects().cacheSize(), before + 1) << "loaded once";
    EXPECT_EQ(a.effects().playingCount(), 2u);

    // The defaults hold music 100 and sound true, so the 0 and false found afterwards must come
    // from writeSettings.
    Value saved = fw::data::ConstPrivateConfig::PrivateDefault();
    a.habitPetNum = 3;
    a.writeSettings(saved);
    EXPECT_EQ(saved["music"].asInt(), 0);
    EXPECT_FALSE(saved["sound"].asBool());
    EXPECT_EQ(saved["habitPetNum"].asInt(), 3);
    EXPECT_TRUE(saved["playVideo"].asBool()) << "left as stored";
}

TEST_F(AudioPlayerTest, AFailedEffectIsTriedAgainLater) {
    const std::string late = dir + "/late.wav";
    a.PlayBGS(late);
    // A failed load must leave no cache entry; otherwise the second call, made once the file
    // exists under the same path, would never play it.
    EXPECT_FALSE(a.effects().isCached(late));
    bool logged = false;
    for (const auto& l : App::log().lines())
        if (l.find("The sound could not be loaded: ") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
    test_media::writeWav(late, 0.1);
    a.PlayBGS(late);
    EXPECT_TRUE(a.effects().isCached(late));
    EXPECT_EQ(a.effects().playingCount(), 1u);
}

}  // namespace

namespace {

// The sounds the client ships (tools/mediagen) load and have a length.
TEST_F(AudioPlayerTest, ShippedSoundsPlay) {
    const std::string root = GAME_SOURCE_DIR "/res/Vessimo/ResRemote/sound/";
    for (const char* music :
         {AudioPlayer::bgm_1, AudioPlayer::bgm_login, AudioPlayer::bgm_fight, AudioPlayer::bgm_rank_match}) {
        SCOPED_TRACE(music);
        a.PlayBGM(root + music, true);
        EXPECT_TRUE(a.music().isPlaying());
        // The minimum lengths, here 1 second and below 0.05 for effects, catch a file that loads
        // but holds next to no sound.
        EXPECT_GT(a.music().trackSeconds(), 1);
    }
    for (const char* effect :
         {AudioPlayer::bgs_selectbuild, AudioPlayer::bgs_build, AudioPlayer::bgs_destroybuild,
          AudioPlayer::bgs_breed, AudioPlayer::bgs_dragonlvlup, AudioPlayer::bgs_getgold,
          AudioPlayer::bgs_getexp}) {
        SCOPED_TRACE(effect);
        a.PlayBGS(root + effect);
        EXPECT_TRUE(a.effects().isCached(root + effect));
        EXPECT_GT(a.effects().soundSeconds(root + effect), 0.05);
    }
}

}  // namespace

TEST_F(AudioPlayerTest, TheGameSoundAddressesAreFilesOfTheApplicationDirectory) {
    const char* before = std::getenv("GAME_APP_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards before
    // serves only as a test for null, which keeps an unset variable apart from an empty one when
    // it is restored.
    const std::string saved = before ? before : "";
    setenv("GAME_APP_DIR", dir.c_str(), 1);
    std::filesystem::create_directories(dir + "/Vessimo/ResRemote/sound/bg");
    test_media::writeWav(dir + "/Vessimo/ResRemote/sound/bg/bg1.wav", 0.5);
    // The leading slash does not mean the root of the file system: the address is looked up below
    // GAME_APP_DIR, where the file was just written.
    a.PlayBGM("/Vessimo/ResRemote/sound/bg/bg1.wav", true);
    EXPECT_TRUE(a.music().isPlaying());
    // An address that climbs out of the folder plays nothing.
    a.PlayBGM("/Vessimo/../../bg1.wav", true);
    // The refused address also ends the looping track that was playing before it.
    EXPECT_FALSE(a.music().isPlaying());
    if (before)
        setenv("GAME_APP_DIR", saved.c_str(), 1);
    else
        unsetenv("GAME_APP_DIR");
}
