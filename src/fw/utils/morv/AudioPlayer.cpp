/*
 * Plays background music and short effects through two players that share one frame loop, and
 * holds the sound settings along with a few other game options. Addresses pass through soundFile
 * before either player sees them. The first getInstance call builds the players and starts the
 * loop, so it needs a working App timer. The volume reaches the music only; effects are governed
 * by SilenceES.
 */
#include "fw/utils/morv/AudioPlayer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "App.h"
#include "platform/fs/ApplicationDirectory.h"
#include "platform/fs/FileError.h"
#include "platform/fs/PathGuard.h"
#include "platform/media/EffectPlayer.h"
#include "platform/media/MusicPlayer.h"
#include "platform/net/LocalAddress.h"
#include "platform/runtime/Application.h"

namespace fw::utils::morv {

namespace {
// The runtime's clock while an application runs (a manual one in tests), else the machine's.
double mediaNow() {
    if (auto* app = platform::runtime::Application::current()) return static_cast<double>(app->now());
    using namespace std::chrono;
    // The steady clock has an arbitrary zero, so only differences count, but changes to the system
    // time do not disturb it.
    return static_cast<double>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Sound addresses are the game's own (URI's sound folder, "/Vessimo/ResRemote/sound/…"): app
// addresses inside the application directory. A file of the desktop named by its full path (tools,
// tests) is taken as it is when it exists there.
std::string soundFile(const std::string& address) {
    std::error_code ec;
    // App addresses start with a slash too, so the file's existence decides which kind this is.
    if (!address.empty() && address.front() == '/' && std::filesystem::is_regular_file(address, ec))
        return address;
    const auto local = platform::net::LocalAddress::parse(address);
    if (local.kind != platform::net::LocalAddress::Kind::Local || local.scheme != "app") return address;
    try {
        return platform::fs::PathGuard::resolveInside(platform::fs::ApplicationDirectory::defaultRoot(),
                                                      local.relativePath)
            .string();
    } catch (const platform::fs::FileError&) {
        // A FileError ends here: the caller gets the address back unchanged and reports any
        // failure when it tries to play it.
        return address;
    }
}
}  // namespace

AudioPlayer& AudioPlayer::getInstance() {
    static AudioPlayer instance;
    return instance;
}

AudioPlayer::AudioPlayer()
    : music_(std::make_unique<platform::media::MusicPlayer>(mediaNow)),
      effects_(std::make_unique<platform::media::EffectPlayer>(mediaNow)) {
    // Only records the failure; PlayBGS reads the flag after its play call and writes the log.
    effects_->setErrorHandler([this](const std::string&, const std::string& error) {
        loadFailed_ = true;
        loadError_ = error;
    });
    App::timer().doFrameLoop(1, this, &AudioPlayer::tick);
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::tick() {
    music_->tick();
    effects_->tick();
}

void AudioPlayer::PlayBGM(const std::string& address, bool loop) {
    music_->stop();
    music_->setVolume(volume_);
    // Looping is a play count of kLoopTimes rather than a separate mode.
    if (!music_->play(soundFile(address), loop ? kLoopTimes : 1))
        std::cerr << "AudioPlayer: cannot play " << address << ": " << music_->lastError() << '\n';
}

void AudioPlayer::stopBGM() {
    music_->stop();
}

void AudioPlayer::PlayBGS(const std::string& address) {
    if (SilenceES) return;
    // Cleared first, so that a failure recorded for an earlier sound is not taken for this one.
    loadFailed_ = false;
    const std::string file = soundFile(address);
    if (effects_->play(file) != 0) return;
    // The flag separates a failure the player explained through the handler from a plain 0 without
    // a reason, where only the address can be logged.
    if (loadFailed_) {
        App::log().error("AudioPlayer", "The sound could not be loaded: " + loadError_);
        effects_->forgetFailed(file);
    } else {
        App::log().error("AudioPlayer", "The efsound could not be loaded: " + address);
    }
}

void AudioPlayer::setVolume(int volume) {
    // 130 becomes 100 and -5 becomes 0, so volume_ stays within 0 to 100 whoever calls.
    volume_ = std::clamp(volume, 0, 100);
    music_->setVolume(volume_);
}

void AudioPlayer::readSettings(const platform::data::Value& music, const platform::data::Value& login,
                               const platform::data::Value& consent) {
    if (music.isObject()) {
        // Clamped as 64 bits before the cast: 4294967296 gives 100, while casting first would give
        // 0. A missing key leaves the current value as it is.
        if (music.has("music"))
            setVolume(static_cast<int>(std::clamp<std::int64_t>(music["music"].asInt(), 0, 100)));
        // The stored "sound" value has the sense of SilenceES: true means effects are silent.
        if (music.has("sound")) SilenceES = music["sound"].asBool();
        if (music.has("mapEffect")) ismapEffectPlay = music["mapEffect"].asBool();
        if (music.has("habitPetNum"))
            habitPetNum = static_cast<int>(std::clamp<std::int64_t>(music["habitPetNum"].asInt(), 0, 1000));
        if (music.has("playVideo")) playVideo = music["playVideo"].asBool();
    }
    if (login.isObject() && login.has("loginBtn")) isShowLoginBtn = login["loginBtn"].asBool();
    if (consent.isObject() && consent.has("yinsi")) isAgreeGamePolicy = consent["yinsi"].asBool();
}

void AudioPlayer::writeSettings(platform::data::Value& music) const {
    // Anything but an object is replaced by a new one; an existing object keeps its other keys,
    // such as "playVideo", which is read above but not written here.
    if (!music.isObject()) music = platform::data::Value::object();
    music.set("music", volume_);
    music.set("sound", SilenceES);
    music.set("mapEffect", ismapEffectPlay);
    music.set("habitPetNum", habitPetNum);
}

}  // namespace fw::utils::morv
