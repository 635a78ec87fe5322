#pragma once
// Plays a video file into an RGBA picture, paced by the injected clock (milliseconds) on the
// frame tick, with its sound through the mixer. Reports each new picture, the end and errors
// from advance(), never from start(); a file that cannot play gives an error, not a crash.

#include <functional>
#include <memory>
#include <string>

#include "platform/media/AudioDevice.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoFrame.h"

namespace platform::media {

class VideoPlayer {
  public:
    using Clock = std::function<double()>;
    enum class State { Idle, Playing, Complete, Failed };
    // Pictures decoded per advance at most; a late player catches up over the next frames.
    static constexpr int kMaxPicturesPerAdvance = 8;

    // `audio` null: the picture only.
    explicit VideoPlayer(Clock clock = {}, AudioDevice* audio = &AudioDevice::instance());
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    void start(const std::string& path);
    // Stops and forgets the file; no event follows.
    void stop();

    State state() const { return state_; }
    const VideoFrame& frame() const { return frame_; }
    const std::string& error() const { return error_; }
    bool hasSound() const;

    void setFrameHandler(std::function<void(const VideoFrame&)> handler) { onFrame_ = std::move(handler); }
    void setCompleteHandler(std::function<void()> handler) { onComplete_ = std::move(handler); }
    void setErrorHandler(std::function<void(const std::string&)> handler) { onError_ = std::move(handler); }

    void advance(double nowMs);
    void tick() { advance(clock_()); }

  private:
    class SoundOut;

    void finish(State state, const std::string& error = {});

    Clock clock_;
    AudioDevice* audio_;
    VideoDecoder decoder_;
    std::unique_ptr<SoundOut> sound_;
    State state_ = State::Idle;
    VideoFrame frame_;
    std::string path_;
    std::string error_;
    bool opened_ = false;
    bool begun_ = false;
    bool pending_ = false;  // a decoded picture waits for its time
    bool ended_ = false;    // no more pictures in the file
    double pendingSeconds_ = 0;
    double lastSeconds_ = -1;
    double startMs_ = 0;
    std::function<void(const VideoFrame&)> onFrame_;
    std::function<void()> onComplete_;
    std::function<void(const std::string&)> onError_;
};

}  // namespace platform::media
