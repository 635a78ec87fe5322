#pragma once
// Decodes a video file with FFmpeg: pictures one by one as RGBA, and its sound, converted to
// the mixer's format, handed to a sink as the packets come by.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;

namespace platform::media {

class VideoDecoder {
  public:
    static constexpr int kMaxSide = 4096;
    // Packets read without a picture before the file counts as broken.
    static constexpr int kMaxPacketsPerPicture = 4096;

    enum class Result { Picture, End, Error };
    // Interleaved signed 16-bit stereo at AudioDevice::kFrequency.
    using AudioSink = std::function<void(const std::int16_t* samples, std::size_t frames)>;

    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False with error() set when the file cannot be opened or holds no usable video.
    bool open(const std::string& path, AudioSink audio = {});
    void close();

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasAudio() const { return audioCtx_ != nullptr; }
    // Seconds per picture as the stream declares it (1/25 when it does not).
    double frameSeconds() const { return frameSeconds_; }
    const std::string& error() const { return error_; }

    // Decodes the next picture; its time in seconds from the start goes to `seconds`.
    Result next(double& seconds);
    // The picture last decoded, as RGBA rows of width() * 4 bytes.
    void toRgba(std::vector<std::uint8_t>& out);

  private:
    bool fail(const std::string& what, int code = 0);
    void decodeAudio(const AVPacket* packet);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* videoCtx_ = nullptr;
    AVCodecContext* audioCtx_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* audioFrame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    SwrContext* swr_ = nullptr;
    int videoStream_ = -1;
    int audioStream_ = -1;
    int width_ = 0, height_ = 0;
    double frameSeconds_ = 0.04;
    double timeBase_ = 0;
    std::int64_t startPts_ = 0;
    bool flushing_ = false;
    AudioSink audio_;
    std::vector<std::int16_t> audioBuffer_;
    std::string error_;
};

}  // namespace platform::media
