/*
 * Streams one track through the mixer and works out from the clock when it is over. play() drops
 * the old track and notes the start time, pause() and resume() collect the time spent paused, and
 * advance() compares what is left with the length of the requested passes. In silent mode there is
 * no mixer track, but the same times are kept.
 */
#include "platform/media/MusicPlayer.h"
#include "platform/media/SystemClock.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/media/MediaProbe.h"

namespace platform::media {

MusicPlayer::MusicPlayer(Clock clock, AudioDevice& device)
    : clock_(clock ? std::move(clock) : systemClock()), device_(device) {}

MusicPlayer::~MusicPlayer() {
    release();
}

// Leaves path, length and volume as they were, so they can still be read after the track has
// ended.
void MusicPlayer::release() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    playing_ = false;
    paused_ = false;
}

bool MusicPlayer::play(const std::string& path, int times) {
    release();
    path_ = path;
    error_.clear();
    times_ = std::max(0, times);
    seconds_ = -1;
    if (device_.open()) {
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            error_ = Mix_GetError();
            return false;
        }
        seconds_ = Mix_MusicDuration(music_);
        // The mixer cannot tell every length; the probe may still find it, and without one
        // advance() has to ask the mixer.
        if (seconds_ <= 0) seconds_ = MediaProbe::durationSeconds(path);
        // Counted passes are ended by advance(); SDL_mixer's own loop count is off by one.
        if (Mix_PlayMusic(music_, times_ == 1 ? 0 : -1) != 0) error_ = Mix_GetError();
        Mix_VolumeMusic(volume_ * MIX_MAX_VOLUME / 100);
    } else {
        seconds_ = MediaProbe::durationSeconds(path);
        if (seconds_ < 0) {
            error_ = "cannot read " + path;
            return false;
        }
    }
    playing_ = true;
    // Taken after loading, so a slow load does not shorten the track.
    startMs_ = clock_();
    pausedMs_ = 0;
    return true;
}

void MusicPlayer::stop() {
    release();
}

void MusicPlayer::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAtMs_ = clock_();
    if (music_) Mix_PauseMusic();
}

void MusicPlayer::resume() {
    if (!paused_) return;
    paused_ = false;
    // Pauses add up: started at 1000, paused from 3000 to 8000, the track has played 4000 ms at
    // time 10000. A clock that steps back adds nothing.
    pausedMs_ += std::max(0.0, clock_() - pausedAtMs_);
    if (music_) Mix_ResumeMusic();
}

// The listeners keep a plain pointer to this player and are not removed here, so it must outlive
// their last event.
void MusicPlayer::followLifecycle(events::EventDispatcher& app) {
    app.addEventListener(events::Event::DEACTIVATE, [this](events::Event&) { pause(); });
    app.addEventListener(events::Event::ACTIVATE, [this](events::Event&) { resume(); });
}

void MusicPlayer::setVolume(int volume) {
    // Clamped before scaling to the mixer's 0 to 128, where 50 becomes 64.
    volume_ = std::clamp(volume, 0, 100);
    if (music_) Mix_VolumeMusic(volume_ * MIX_MAX_VOLUME / 100);
}

double MusicPlayer::elapsedMs(double nowMs) const {
    const double end = paused_ ? pausedAtMs_ : nowMs;
    return end - startMs_ - pausedMs_;
}

void MusicPlayer::advance(double nowMs) {
    // Zero times means for ever, so such a track never completes here. Two passes of 30 s are done
    // at 60000 ms.
    if (!playing_ || paused_ || times_ == 0) return;
    bool done;
    if (seconds_ > 0)
        done = elapsedMs(nowMs) >= seconds_ * 1000 * times_;
    else
        done = !music_ || !Mix_PlayingMusic();  // length unknown: trust the mixer
    if (!done) return;
    // Released first, so that the handler can start the next track without having it torn down on
    // return.
    release();
    if (onComplete_) onComplete_();
}

}  // namespace platform::media
