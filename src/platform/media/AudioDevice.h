#pragma once
// The sound output shared by music, effects and video: SDL2_mixer opened once for the run.
// Without a sound card it falls back to SDL's "dummy" driver, which plays into nothing at the
// normal pace; if even that fails, every player stays silent but still keeps its timing.

#include <string>
#include <thread>

namespace platform::media {

class AudioDevice {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;  // interleaved signed 16-bit samples
    static constexpr int kMixChannels = 32;
    // Channel kept for the sound of a video; effects never take it.
    static constexpr int kVideoChannel = 0;

    static AudioDevice& instance();

    // Starts opening the mixer on a thread of its own, so that probing the sound drivers (a
    // driver without a card takes a good part of a second to give up) runs beside the start-up;
    // the next call that needs the device waits for it. Call it on the thread that owns SDL, after
    // the display set-up, and make no other SDL subsystem calls until open() has returned.
    void openAhead();
    // Waits for an attempt started by openAhead(); call it before SDL is shut down.
    void finishOpening();
    // Opens the mixer (once); false means silent mode.
    bool open();
    void close();
    bool isOpen() {
        finishOpening();
        return open_;
    }
    // Silent mode by choice (a mute switch, a machine without SDL audio): closes the mixer and
    // keeps it closed until enable().
    void disable();
    void enable() {
        finishOpening();
        disabled_ = false;
    }
    bool disabled() const { return disabled_; }
    // "dummy" in CI, "pulseaudio", "alsa", ... on a desktop; empty while closed.
    const std::string& driver() {
        finishOpening();
        return driver_;
    }
    const std::string& lastError() {
        finishOpening();
        return error_;
    }

  private:
    AudioDevice() = default;
    ~AudioDevice();
    bool tryOpen();
    // Leaves SIGINT and SIGTERM to the program when SDL's event layer is not up yet.
    static void keepSignals();
    // The first attempt, with the system's own choice of driver.
    void openFirst();

    std::thread ahead_;
    bool open_ = false;
    bool tried_ = false;
    // The first attempt ran ahead; open() has still to fall back or set the channels up.
    bool pending_ = false;
    bool disabled_ = false;
    std::string driver_;
    std::string error_;
};

}  // namespace platform::media
