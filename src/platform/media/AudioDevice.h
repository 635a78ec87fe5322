#pragma once
// The sound output shared by music, effects and video: SDL2_mixer opened once for the run.
// Without a sound card it falls back to SDL's "dummy" driver, which plays into nothing at the
// normal pace; if even that fails, every player stays silent but still keeps its timing.

#include <string>

namespace platform::media {

class AudioDevice {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;  // interleaved signed 16-bit samples
    static constexpr int kMixChannels = 32;
    // Channel kept for the sound of a video; effects never take it.
    static constexpr int kVideoChannel = 0;

    static AudioDevice& instance();

    // Opens the mixer (once); false means silent mode.
    bool open();
    void close();
    bool isOpen() const { return open_; }
    // Silent mode by choice (a mute switch, a machine without SDL audio): closes the mixer and
    // keeps it closed until enable().
    void disable();
    void enable() { disabled_ = false; }
    bool disabled() const { return disabled_; }
    // "dummy" in CI, "pulseaudio", "alsa", ... on a desktop; empty while closed.
    const std::string& driver() const { return driver_; }
    const std::string& lastError() const { return error_; }

  private:
    AudioDevice() = default;
    ~AudioDevice();
    bool tryOpen();

    bool open_ = false;
    bool tried_ = false;
    bool disabled_ = false;
    std::string driver_;
    std::string error_;
};

}  // namespace platform::media
