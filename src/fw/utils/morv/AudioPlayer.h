#pragma once
// The game's music and sound effects, and the live copy of the player's sound and display
// settings. One music track at a time, replaced by every PlayBGM and always started from the
// beginning; effects fetched on first use and cached by address, many at once, silenced by
// SilenceES. A failed effect is dropped from the cache so that a later play tries again.

#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace platform::media {
class EffectPlayer;
class MusicPlayer;
}  // namespace platform::media

namespace fw::utils::morv {

class AudioPlayer {
  public:
    // Paths under the sound folder.
    static constexpr const char* bgm_1 = "bg/bg1.mp3";
    static constexpr const char* bgm_2 = "bg/bg2.mp3";
    static constexpr const char* bgm_login = "bg/login.mp3";
    static constexpr const char* bgm_fight = "bg/fight.mp3";
    static constexpr const char* bgm_rank_match = "bg/rank_match.mp3";
    static constexpr const char* bgs_selectbuild = "map/selectbuild.mp3";
    static constexpr const char* bgs_build = "map/build.mp3";
    static constexpr const char* bgs_destroybuild = "map/removebuild.mp3";
    static constexpr const char* bgs_breed = "map/breed.mp3";
    static constexpr const char* bgs_dragonlvlup = "map/lvlup.mp3";
    static constexpr const char* bgs_getgold = "map/getgold.mp3";
    static constexpr const char* bgs_getexp = "map/getexp.mp3";
    static constexpr const char* bgs_buyground = "map/buyground.mp3";
    static constexpr const char* bgs_click = "map/click.mp3";
    static constexpr const char* bgs_removebuild = "map/removebuild.mp3";
    static constexpr const char* bgs_finishgoals = "map/finishgoals.mp3";
    // Times a looped track plays: in effect without end.
    static constexpr int kLoopTimes = 9999;

    static AudioPlayer& getInstance();
    ~AudioPlayer();

    void PlayBGM(const std::string& address, bool loop = false);
    void stopBGM();
    void PlayBGS(const std::string& address);

    int Volume() const { return volume_; }
    // 0..100, applied at once to the playing track.
    void setVolume(int volume);
    int PreLoadSeconds = 3;

    bool SilenceES = false;
    bool ismapEffectPlay = false;
    int habitPetNum = 1;
    bool isShowLoginBtn = true;
    bool playVideo = true;
    bool isAgreeGamePolicy = false;

    // Copies the three settings records ("cgmusic.bs", "loginInfo.bs", "yinsiInfo.bs") in; a
    // missing member keeps the current value.
    void readSettings(const platform::data::Value& music, const platform::data::Value& login,
                      const platform::data::Value& consent);
    // Puts "music", "sound", "mapEffect" and "habitPetNum" into the settings object.
    void writeSettings(platform::data::Value& music) const;

    platform::media::MusicPlayer& music() { return *music_; }
    platform::media::EffectPlayer& effects() { return *effects_; }

  private:
    AudioPlayer();
    void tick();

    std::unique_ptr<platform::media::MusicPlayer> music_;
    std::unique_ptr<platform::media::EffectPlayer> effects_;
    int volume_ = 100;
    bool loadFailed_ = false;
    std::string loadError_;
};

}  // namespace fw::utils::morv
