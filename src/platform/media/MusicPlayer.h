#pragma once
// The background track: one at a time, streamed from its file, looped or played a number of
// times, with a volume of 0-100. Its end is judged on the injected clock (milliseconds), so it
// comes on time with the dummy driver, in silent mode and under a manual test clock alike.

#include <functional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/media/AudioDevice.h"

struct _Mix_Music;

namespace platform::media {

class MusicPlayer {
  public:
    using Clock = std::function<double()>;

    // Without a clock, the steady clock of the machine.
    explicit MusicPlayer(Clock clock = {}, AudioDevice& device = AudioDevice::instance());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Replaces the current track. times: how often it plays, 0 for ever. False, with nothing
    // playing, when the file cannot be read.
    bool play(const std::string& path, int times = 0);
    void stop();
    // For the app going to the background and back; the track keeps its place.
    void pause();
    void resume();
    // Pauses on the dispatcher's "deactivate" and resumes on its "activate" (the application's).
    void followLifecycle(events::EventDispatcher& app);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    const std::string& path() const { return path_; }
    // Length of one pass in seconds; negative when unknown.
    double trackSeconds() const { return seconds_; }
    const std::string& lastError() const { return error_; }

    // 0..100, applied at once to the playing track.
    void setVolume(int volume);
    int volume() const { return volume_; }

    // Runs once, from advance(), when the last pass has ended.
    void setCompleteHandler(std::function<void()> handler) { onComplete_ = std::move(handler); }

    void advance(double nowMs);
    void tick() { advance(clock_()); }

  private:
    void release();
    double elapsedMs(double nowMs) const;

    Clock clock_;
    AudioDevice& device_;
    _Mix_Music* music_ = nullptr;
    std::string path_;
    std::string error_;
    double seconds_ = -1;
    int times_ = 0;
    int volume_ = 100;
    bool playing_ = false;
    bool paused_ = false;
    double startMs_ = 0;
    double pausedAtMs_ = 0;
    double pausedMs_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace platform::media
