/*
 * Plays cached sounds on mixer channels and keeps a list of running plays, each with its own end
 * time. play() takes a sound from the cache or loads it, starts a channel and adds an entry;
 * advance() removes the entries whose time has come and runs their handlers. The end comes from
 * the clock and not from the mixer, so a play without a channel or a sound card also finishes,
 * provided that advance() or tick() is called regularly.
 */
#include "platform/media/EffectPlayer.h"
#include "platform/media/SystemClock.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>

#include "platform/media/MediaProbe.h"

namespace platform::media {

namespace {

// A loaded chunk is already in the mixer's output format, so its byte count gives the time: at
// 44100 Hz, two channels and 16 bits, 176400 bytes last one second.
double chunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return -1;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * channels * bytes);
}

}  // namespace

EffectPlayer::EffectPlayer(Clock clock, AudioDevice& device)
    : clock_(clock ? std::move(clock) : systemClock()), device_(device) {}

// Channels are halted before their chunks are freed; handlers of plays still running are not
// called.
EffectPlayer::~EffectPlayer() {
    stopAll();
    for (auto& [name, sound] : cache_)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
}

// An empty error means success even without a chunk: that is a silent sound, which play() accepts.
// The fallback length counts only when there is no chunk.
EffectPlayer::Sound& EffectPlayer::remember(const std::string& name, Mix_Chunk* chunk, double fallbackSeconds,
                                            const std::string& error) {
    Sound& s = cache_[name];
    s.chunk = chunk;
    s.seconds = chunk ? chunkSeconds(chunk) : fallbackSeconds;
    s.failed = !error.empty();
    if (s.failed) {
        if (onError_)
            onError_(name, error);
        else
            std::cerr << "sound " << name << ": " << error << '\n';
    }
    return s;
}

bool EffectPlayer::preload(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // The first result for a name stands: later bytes are ignored, and a failure stays until
    // forgetFailed().
    if (auto it = cache_.find(name); it != cache_.end()) return !it->second.failed;
    if (!device_.open()) return !remember(name, nullptr, -1, "").failed;  // silent: length unknown
    if (bytes.empty() || bytes.size() > (64u << 20))
        return !remember(name, nullptr, -1, "not a sound").failed;
    // The stream only borrows the bytes. The 1 makes the loader close it, and the chunk holds its
    // own decoded samples, so the caller may drop the bytes afterwards.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    return !remember(name, chunk, -1, chunk ? "" : Mix_GetError()).failed;
}

EffectPlayer::Sound& EffectPlayer::load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (!device_.open()) {
        // In silent mode the file is still probed, so that its plays last as long as they would
        // with sound.
        const double seconds = MediaProbe::durationSeconds(name);
        return remember(name, nullptr, seconds, seconds < 0 ? "cannot read " + name : "");
    }
    Mix_Chunk* chunk = Mix_LoadWAV(name.c_str());
    return remember(name, chunk, -1, chunk ? "" : Mix_GetError());
}

double EffectPlayer::soundSeconds(const std::string& name) const {
    auto it = cache_.find(name);
    return it == cache_.end() ? -1 : it->second.seconds;
}

EffectPlayer::PlayId EffectPlayer::play(const std::string& name, int times,
                                        std::function<void()> onComplete) {
    if (silenced_) return 0;
    Sound& s = load(name);
    if (s.failed) return 0;
    times = std::max(1, times);
    int channel = -1;
    // No free channel: the effect is skipped but still ends on time.
    if (s.chunk) channel = Mix_PlayChannel(-1, s.chunk, times - 1);
    // The mixer counts repeats after the first pass, the clock counts passes: three times a 0.5 s
    // sound is 2 repeats and 1500 ms. With an unknown length the play ends at the next advance()
    // that is not behind the start time.
    const double length = s.seconds > 0 ? s.seconds * 1000 * times : 0;
    const PlayId id = nextId_++;
    playing_.push_back({id, channel, s.chunk, clock_() + length, std::move(onComplete)});
    return id;
}

bool EffectPlayer::forgetFailed(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end() || !it->second.failed) return false;
    // Nothing to free: a failed entry holds no chunk.
    cache_.erase(it);
    return true;
}

void EffectPlayer::halt(const Playing& p) {
    if (p.channel >= 0 && Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk)
        Mix_HaltChannel(p.channel);
}

// A stopped play is dropped without its completion handler.
void EffectPlayer::stop(PlayId id) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; });
    if (it == playing_.end()) return;
    halt(*it);
    playing_.erase(it);
}

void EffectPlayer::stopAll() {
    for (const Playing& p : playing_)
        halt(p);
    playing_.clear();
}

void EffectPlayer::advance(double nowMs) {
    std::vector<std::function<void()>> done;
    std::erase_if(playing_, [&](Playing& p) {
        if (nowMs < p.endMs) return false;
        if (p.onComplete) done.push_back(std::move(p.onComplete));
        return true;
    });
    // After the list is settled: a handler may play again.
    for (auto& f : done)
        f();
}

}  // namespace platform::media
