/*
 * Decodes a local video file picture by picture and passes its sound on as it comes by. open()
 * sets up the file, the decoders and the sound converter; next() then reads packets until a
 * picture is ready, and toRgba() converts the picture that next() left in the shared frame. Sound
 * reaches the sink from inside next(), on the caller's thread. A file without usable sound still
 * plays, while a fault in opening or picture decoding leaves its text in the error string.
 */
#include "platform/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/media/AudioDevice.h"

namespace platform::media {

namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The caller owns the returned context; null stands for a missing decoder as well as for one that
// will not open.
AVCodecContext* openCodec(AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) return nullptr;
    if (avcodec_parameters_to_context(ctx, stream->codecpar) < 0 || avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return nullptr;
    }
    return ctx;
}

}  // namespace

VideoDecoder::~VideoDecoder() {
    close();
}

// Returns false so that open() can report and leave in one statement. Code 0 means that FFmpeg has
// no text to add.
bool VideoDecoder::fail(const std::string& what, int code) {
    error_ = code ? what + ": " + avError(code) : what;
    return false;
}

// Also clears up after an open() that stopped halfway, since these calls accept null. The error
// text is kept for the caller.
void VideoDecoder::close() {
    sws_freeContext(sws_);
    sws_ = nullptr;
    swr_free(&swr_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&audioFrame_);
    avcodec_free_context(&videoCtx_);
    avcodec_free_context(&audioCtx_);
    avformat_close_input(&format_);
    videoStream_ = audioStream_ = -1;
    width_ = height_ = 0;
    flushing_ = false;
}

bool VideoDecoder::open(const std::string& path, AudioSink audio) {
    close();
    // Faults come back as our own error text; FFmpeg's console chatter would only repeat them.
    av_log_set_level(AV_LOG_QUIET);
    error_.clear();
    // Local MP4 files only: no network protocols, and no playlist or reference formats that
    // would make the file open others.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    const int opened = avformat_open_input(&format_, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return fail("cannot open " + path, opened);
    if (int rc = avformat_find_stream_info(format_, nullptr); rc < 0) return fail("unreadable video", rc);
    videoStream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoStream_ < 0) return fail("the file holds no video");
    AVStream* vs = format_->streams[videoStream_];
    videoCtx_ = openCodec(vs);
    if (!videoCtx_) return fail("no decoder for the video");
    width_ = videoCtx_->width;
    height_ = videoCtx_->height;
    // These sides size the buffer in toRgba(), so they are bounded before anything is allocated
    // from them.
    if (width_ <= 0 || height_ <= 0 || width_ > kMaxSide || height_ > kMaxSide ||
        videoCtx_->pix_fmt == AV_PIX_FMT_NONE)
        return fail("unsupported picture size");
    timeBase_ = av_q2d(vs->time_base);
    // A stream need not begin at zero; next() subtracts this, so that the first picture comes at
    // about 0 s.
    startPts_ = vs->start_time == AV_NOPTS_VALUE ? 0 : vs->start_time;
    const AVRational rate = av_guess_frame_rate(format_, vs, nullptr);
    // The rate is turned over to give the time of one picture: 25/1 becomes 0.04 s.
    if (rate.num > 0 && rate.den > 0) frameSeconds_ = av_q2d(av_inv_q(rate));
    // Written as a negation so that a NaN also ends up at 0.04.
    if (!(frameSeconds_ > 0 && frameSeconds_ < 10)) frameSeconds_ = 0.04;

    frame_ = av_frame_alloc();
    audioFrame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !audioFrame_ || !packet_) return fail("out of memory");

    audio_ = std::move(audio);
    if (audio_) {
        // Naming the video stream makes FFmpeg prefer sound that belongs with it.
        audioStream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, videoStream_, nullptr, 0);
        if (audioStream_ >= 0) audioCtx_ = openCodec(format_->streams[audioStream_]);
        if (audioCtx_) {
            AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_S16, AudioDevice::kFrequency,
                                    &audioCtx_->ch_layout, audioCtx_->sample_fmt, audioCtx_->sample_rate, 0,
                                    nullptr) < 0 ||
                swr_init(swr_) < 0) {
                // A sound we cannot convert: the picture still plays.
                swr_free(&swr_);
                avcodec_free_context(&audioCtx_);
            }
        }
        // With -1 no packet matches the sound stream, so decodeAudio() is not reached without a
        // decoder and converter.
        if (!audioCtx_) audioStream_ = -1;
    }
    return true;
}

// One packet may hold several frames, and each is converted to the device's rate and interleaved
// 16-bit stereo. The sink gets the shared buffer, which the next frame overwrites, so it must take
// the samples before it returns.
void VideoDecoder::decodeAudio(const AVPacket* packet) {
    if (avcodec_send_packet(audioCtx_, packet) < 0) return;  // a damaged sound packet is skipped
    while (avcodec_receive_frame(audioCtx_, audioFrame_) == 0) {
        const int room = swr_get_out_samples(swr_, audioFrame_->nb_samples);
        if (room <= 0) continue;
        // Room counts samples per channel, as does the number given to the sink: 1024 of them fill
        // 2048 values.
        audioBuffer_.resize(static_cast<std::size_t>(room) * AudioDevice::kChannels);
        auto* outPtr = reinterpret_cast<std::uint8_t*>(audioBuffer_.data());
        const int got =
            swr_convert(swr_, &outPtr, room, const_cast<const std::uint8_t**>(audioFrame_->extended_data),
                        audioFrame_->nb_samples);
        if (got > 0) audio_(audioBuffer_.data(), static_cast<std::size_t>(got));
    }
}

VideoDecoder::Result VideoDecoder::next(double& seconds) {
    if (!videoCtx_) return Result::Error;
    // Limits the packets read for one picture, sound packets included, so a file that never yields
    // a picture ends in an error and not in a long read.
    for (int packets = 0; packets < kMaxPacketsPerPicture;) {
        int rc = avcodec_receive_frame(videoCtx_, frame_);
        if (rc == 0) {
            std::int64_t pts = frame_->best_effort_timestamp;
            if (pts == AV_NOPTS_VALUE) pts = frame_->pts;
            // With a start of 512 and a time base of 1/12800, a stamp of 1536 is 1024/12800 = 0.08
            // s. A picture without a stamp gets 0.
            seconds = pts == AV_NOPTS_VALUE ? 0 : static_cast<double>(pts - startPts_) * timeBase_;
            if (!(seconds >= 0)) seconds = 0;
            // toRgba() scales from the size found by open(), so a picture of another size must not
            // get through.
            if (frame_->width != width_ || frame_->height != height_) {
                fail("the picture changed size");
                return Result::Error;
            }
            return Result::Picture;
        }
        if (rc == AVERROR_EOF) return Result::End;
        if (rc != AVERROR(EAGAIN)) {
            fail("video decoding failed", rc);
            return Result::Error;
        }
        // The file is used up and the decoder has nothing more to give, so reading on would be
        // pointless.
        if (flushing_) return Result::End;
        rc = av_read_frame(format_, packet_);
        if (rc < 0) {
            // An error met at the end of the input counts as the end, so a file that was cut short
            // still shows its last pictures.
            if (rc != AVERROR_EOF && !(format_->pb && avio_feof(format_->pb))) {
                fail("reading the video failed", rc);
                return Result::Error;
            }
            flushing_ = true;
            // The null packet tells the decoder that no more will come, and it then hands out the
            // pictures it held back for reordering.
            avcodec_send_packet(videoCtx_, nullptr);
            continue;
        }
        ++packets;
        if (packet_->stream_index == videoStream_) {
            // A damaged packet loses its picture, not the film.
            avcodec_send_packet(videoCtx_, packet_);
        } else if (packet_->stream_index == audioStream_) {
            decodeAudio(packet_);
        }
        // Each read takes a reference to packet data, which must be let go before the packet is
        // used again.
        av_packet_unref(packet_);
    }
    fail("no picture in the video data");
    return Result::Error;
}

void VideoDecoder::toRgba(std::vector<std::uint8_t>& out) {
    // Sized before the checks, so the caller gets a full-size buffer even when nothing is drawn.
    // Widening the first factor keeps the product out of int: 1920 by 1080 needs 8294400 bytes.
    out.resize(static_cast<std::size_t>(width_) * height_ * 4);
    if (!frame_ || !frame_->data[0]) return;
    // The converter is reused while size and pixel format stay the same and is replaced when the
    // frame's format changes.
    sws_ = sws_getCachedContext(sws_, width_, height_, static_cast<AVPixelFormat>(frame_->format), width_,
                                height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws_) return;
    std::uint8_t* dst[4] = {out.data(), nullptr, nullptr, nullptr};
    // Rows are packed without padding: 640 pixels take 2560 bytes.
    int dstStride[4] = {width_ * 4, 0, 0, 0};
    sws_scale(sws_, frame_->data, frame_->linesize, 0, height_, dst, dstStride);
}

}  // namespace platform::media
