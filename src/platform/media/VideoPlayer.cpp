#include "platform/media/VideoPlayer.h"
#include "platform/media/SystemClock.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

namespace platform::media {

// The sound of the video, fed into the mixer's reserved channel: a silent looping chunk whose
// samples an effect callback (audio thread) replaces with the decoded ones.
class VideoPlayer::SoundOut {
  public:
    // Decoded sound kept ahead at most; more means the picture runs ahead of real time (tests).
    static constexpr std::size_t kMaxBuffered = AudioDevice::kFrequency * AudioDevice::kChannels * 4;

    SoundOut() : silence_(4096, 0) {
        chunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
        if (!chunk_) return;
        if (Mix_PlayChannel(AudioDevice::kVideoChannel, chunk_, -1) < 0 ||
            !Mix_RegisterEffect(AudioDevice::kVideoChannel, &SoundOut::fill, nullptr, this)) {
            Mix_HaltChannel(AudioDevice::kVideoChannel);
            Mix_FreeChunk(chunk_);
            chunk_ = nullptr;
        }
    }
    ~SoundOut() {
        // A player that outlives the mixer (one still shown when the program ends) has nothing
        // left to halt: closing the device stopped its channel.
        if (!chunk_ || !AudioDevice::instance().isOpen()) return;
        // Halting waits for the audio thread and drops the effect.
        Mix_HaltChannel(AudioDevice::kVideoChannel);
        Mix_FreeChunk(chunk_);
    }
    bool ok() const { return chunk_ != nullptr; }

    void push(const std::int16_t* samples, std::size_t frames) {
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.end(), samples, samples + frames * AudioDevice::kChannels);
        if (queue_.size() > kMaxBuffered)
            queue_.erase(queue_.begin(), queue_.begin() + (queue_.size() - kMaxBuffered));
    }

  private:
    static void fill(int, void* stream, int len, void* self) {
        auto* me = static_cast<SoundOut*>(self);
        auto* out = static_cast<std::int16_t*>(stream);
        const std::size_t want = static_cast<std::size_t>(len) / sizeof(std::int16_t);
        std::lock_guard lock(me->mutex_);
        const std::size_t have = std::min(want, me->queue_.size());
        std::copy(me->queue_.begin(), me->queue_.begin() + static_cast<std::ptrdiff_t>(have), out);
        std::fill(out + have, out + want, std::int16_t{0});
        me->queue_.erase(me->queue_.begin(), me->queue_.begin() + static_cast<std::ptrdiff_t>(have));
    }

    std::vector<std::uint8_t> silence_;
    Mix_Chunk* chunk_ = nullptr;
    std::mutex mutex_;
    std::deque<std::int16_t> queue_;
};

VideoPlayer::VideoPlayer(Clock clock, AudioDevice* audio)
    : clock_(clock ? std::move(clock) : systemClock()), audio_(audio) {}

VideoPlayer::~VideoPlayer() {
    stop();
}

bool VideoPlayer::hasSound() const {
    return sound_ && sound_->ok();
}

void VideoPlayer::start(const std::string& path) {
    stop();
    path_ = path;
    state_ = State::Playing;
    frame_ = {};
}

void VideoPlayer::stop() {
    sound_.reset();
    decoder_.close();
    state_ = State::Idle;
    opened_ = begun_ = pending_ = ended_ = false;
    lastSeconds_ = -1;
    error_.clear();
}

void VideoPlayer::finish(State state, const std::string& error) {
    sound_.reset();
    decoder_.close();
    state_ = state;
    error_ = error;
    if (state == State::Failed) {
        if (onError_) onError_(error);
    } else if (onComplete_) {
        onComplete_();
    }
}

void VideoPlayer::advance(double nowMs) {
    if (state_ != State::Playing) return;
    if (!opened_) {
        // Opened on the tick, so that errors come as events after start() has returned.
        opened_ = true;
        if (audio_ && audio_->open()) {
            sound_ = std::make_unique<SoundOut>();
            if (!sound_->ok()) sound_.reset();
        }
        VideoDecoder::AudioSink sink;
        if (sound_) sink = [out = sound_.get()](const std::int16_t* s, std::size_t n) { out->push(s, n); };
        if (!decoder_.open(path_, sink)) return finish(State::Failed, decoder_.error());
        if (!decoder_.hasAudio()) sound_.reset();
        frame_.width = decoder_.width();
        frame_.height = decoder_.height();
    }
    if (!begun_) {
        begun_ = true;
        startMs_ = nowMs;
    }
    const double elapsed = (nowMs - startMs_) / 1000;
    bool shown = false;
    for (int i = 0; i < kMaxPicturesPerAdvance; ++i) {
        if (!pending_ && !ended_) {
            switch (decoder_.next(pendingSeconds_)) {
                case VideoDecoder::Result::Picture:
                    pending_ = true;
                    break;
                case VideoDecoder::Result::End:
                    ended_ = true;
                    break;
                case VideoDecoder::Result::Error:
                    return finish(State::Failed, decoder_.error());
            }
        }
        if (!pending_ || pendingSeconds_ > elapsed) break;
        decoder_.toRgba(frame_.pixels);
        frame_.seconds = pendingSeconds_;
        ++frame_.index;
        lastSeconds_ = std::max(lastSeconds_, pendingSeconds_);
        pending_ = false;
        shown = true;
    }
    if (shown && onFrame_) onFrame_(frame_);
    if (state_ != State::Playing) return;  // the handler stopped it
    if (ended_ && !pending_) {
        if (frame_.index < 0) return finish(State::Failed, "the video has no pictures");
        // The last picture stays up for its own duration.
        if (elapsed >= lastSeconds_ + decoder_.frameSeconds()) finish(State::Complete);
    }
}

}  // namespace platform::media
