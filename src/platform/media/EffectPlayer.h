#pragma once
// Short sound effects: loaded on first use and cached by name for the run, many at once, with a
// silence switch. Each play ends on the injected clock after the sound's length.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/media/AudioDevice.h"

struct Mix_Chunk;

namespace platform::media {

class EffectPlayer {
  public:
    using Clock = std::function<double()>;
    using PlayId = std::uint64_t;
    using ErrorHandler = std::function<void(const std::string& name, const std::string& error)>;

    explicit EffectPlayer(Clock clock = {}, AudioDevice& device = AudioDevice::instance());
    ~EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    // Caches a sound fetched elsewhere under a name; false (cached as failed) when it is no sound.
    bool preload(const std::string& name, const std::vector<std::uint8_t>& bytes);
    // Plays the named sound, loading it from that path on first use. 0 when silenced, or when
    // the sound could not be loaded: a failed load is reported once and stays in the cache.
    PlayId play(const std::string& name, int times = 1, std::function<void()> onComplete = {});
    // Drops a sound whose load failed, so that the next play of the name tries again; true when
    // one was dropped.
    bool forgetFailed(const std::string& name);
    void stop(PlayId id);
    void stopAll();

    void setSilenced(bool silenced) { silenced_ = silenced; }
    bool silenced() const { return silenced_; }
    bool isCached(const std::string& name) const { return cache_.count(name) != 0; }
    std::size_t cacheSize() const { return cache_.size(); }
    std::size_t playingCount() const { return playing_.size(); }
    // Seconds; negative when unknown or not loaded.
    double soundSeconds(const std::string& name) const;

    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    void advance(double nowMs);
    void tick() { advance(clock_()); }

  private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        double seconds = -1;
        bool failed = false;
    };
    struct Playing {
        PlayId id;
        int channel;
        Mix_Chunk* chunk;
        double endMs;
        std::function<void()> onComplete;
    };

    Sound& load(const std::string& name);
    // Halts the channel only while it still plays this effect's sound, not a later one's.
    static void halt(const Playing& p);
    Sound& remember(const std::string& name, Mix_Chunk* chunk, double fallbackSeconds,
                    const std::string& error);

    Clock clock_;
    AudioDevice& device_;
    std::map<std::string, Sound> cache_;
    std::vector<Playing> playing_;
    PlayId nextId_ = 1;
    bool silenced_ = false;
    ErrorHandler onError_;
};

}  // namespace platform::media
