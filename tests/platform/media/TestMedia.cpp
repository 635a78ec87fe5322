/*
 * Generates the WAV and MP4 files the media tests play, so their lengths and colours are known
 * exactly from the arguments. WAV files are written byte by byte, while video goes through FFmpeg:
 * streams and encoders are set up, the header is written, frames pass through drain() into the
 * muxer, and the trailer closes the file. That order is fixed, since streams must exist before the
 * header and encoders must be flushed before the trailer. Failures in the FFmpeg steps surface as
 * exceptions.
 */
#include "TestMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace test_media {

namespace {

void check(int rc, const char* what) {
    // FFmpeg reports errors as negative codes; zero and positive results pass.
    if (rc < 0) throw std::runtime_error(std::string(what) + " failed");
}

void put16(std::ofstream& out, std::uint16_t v) {
    // Low byte first, as RIFF requires on any host: 0x1234 is written as 34 12.
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Sends one frame and writes whatever packets are ready. An encoder may hold frames back, so a
// call can write none or several; a null frame flushes the rest and ends the encoder's input.
void drain(AVFormatContext* oc, AVCodecContext* enc, AVStream* st, AVFrame* frame) {
    check(avcodec_send_frame(enc, frame), "send frame");
    AVPacket* pkt = av_packet_alloc();
    while (avcodec_receive_packet(enc, pkt) == 0) {
        // Without a duration the muxer's edit list cuts the last picture.
        if (pkt->duration == 0 && enc->codec_type == AVMEDIA_TYPE_VIDEO) pkt->duration = 1;
        // Encoder ticks become stream ticks. The muxer may have replaced the stream's time base
        // while writing the header, so it is read here and not remembered. The duration of 1 set
        // above is one picture in encoder ticks and must be set before this.
        av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
        pkt->stream_index = st->index;
        // The call takes over the packet's data and leaves it blank, so the same packet can be
        // filled again.
        check(av_interleaved_write_frame(oc, pkt), "write packet");
    }
    av_packet_free(&pkt);
}

}  // namespace

Rgb pictureColour(int i) {
    // Values stay within 0 to 255 for i from 0 to 10; picture 10 is 240, 50, 100, and at 11 red
    // would reach 260.
    return {40 + 20 * i, 200 - 15 * i, 100};
}

void writeWav(const std::string& path, double seconds, int frequency) {
    // Fractions of a sample are cut: 0.25 s at 22050 Hz gives 5512 samples, or 11024 data bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * frequency);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count, plus 2
    // bytes per sample.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // Format 1 is plain PCM, followed by the channel count.
    put16(out, 1);
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second: one channel of 2 bytes per sample. The two fields after it are bytes per
    // sample frame and bits per sample.
    put32(out, static_cast<std::uint32_t>(frequency) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       8000 * std::sin(2 * std::numbers::pi * 440 * i / frequency))));
}

void writeVideo(const std::string& path, int pictures, int width, int height, int fps, bool sound) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* oc = nullptr;
    check(avformat_alloc_output_context2(&oc, nullptr, "mp4", path.c_str()), "output");

    const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!vc) throw std::runtime_error("no MPEG-4 encoder");
    AVStream* vs = avformat_new_stream(oc, nullptr);
    AVCodecContext* ve = avcodec_alloc_context3(vc);
    ve->width = width;
    ve->height = height;
    // One tick per picture, which lets the picture index serve as the timestamp.
    ve->time_base = {1, fps};
    ve->framerate = {fps, 1};
    // Colour planes have half the width and height, so both dimensions should be even.
    ve->pix_fmt = AV_PIX_FMT_YUV420P;
    ve->gop_size = 4;
    ve->bit_rate = 800000;
    // MP4 keeps codec headers in the container. The flag has to be set before the encoder is
    // opened, because opening produces those headers and the next step copies them to the stream.
    if (oc->oformat->flags & AVFMT_GLOBALHEADER) ve->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(ve, vc, nullptr), "open video encoder");
    check(avcodec_parameters_from_context(vs->codecpar, ve), "video parameters");
    vs->time_base = ve->time_base;

    AVCodecContext* ae = nullptr;
    AVStream* as = nullptr;
    if (sound) {
        const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!ac) throw std::runtime_error("no AAC encoder");
        as = avformat_new_stream(oc, nullptr);
        ae = avcodec_alloc_context3(ac);
        ae->sample_fmt = AV_SAMPLE_FMT_FLTP;
        ae->sample_rate = 44100;
        ae->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
        ae->bit_rate = 64000;
        ae->time_base = {1, 44100};
        if (oc->oformat->flags & AVFMT_GLOBALHEADER) ae->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(ae, ac, nullptr), "open audio encoder");
        check(avcodec_parameters_from_context(as->codecpar, ae), "audio parameters");
        as->time_base = ae->time_base;
    }

    check(avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE), "open file");
    check(avformat_write_header(oc, nullptr), "header");

    AVFrame* f = av_frame_alloc();
    f->format = ve->pix_fmt;
    f->width = width;
    f->height = height;
    check(av_frame_get_buffer(f, 0), "picture buffer");
    for (int i = 0; i < pictures; ++i) {
        // The encoder may still hold a reference to the previous picture; this gives the frame its
        // own buffer before it is overwritten.
        check(av_frame_make_writable(f), "writable");
        const Rgb c = pictureColour(i);
        // RGB to limited-range YUV. Picture 0 is 40, 200, 100 and becomes 136, 107, 64 after
        // truncation, so decoded colours come back close but not exact.
        const auto y = static_cast<std::uint8_t>(0.257 * c.r + 0.504 * c.g + 0.098 * c.b + 16);
        const auto u = static_cast<std::uint8_t>(-0.148 * c.r - 0.291 * c.g + 0.439 * c.b + 128);
        const auto v = static_cast<std::uint8_t>(0.439 * c.r - 0.368 * c.g - 0.071 * c.b + 128);
        // Rows are addressed by linesize, which can exceed the width because of padding.
        for (int row = 0; row < height; ++row)
            std::fill_n(f->data[0] + row * f->linesize[0], width, y);
        for (int row = 0; row < height / 2; ++row) {
            std::fill_n(f->data[1] + row * f->linesize[1], width / 2, u);
            std::fill_n(f->data[2] + row * f->linesize[2], width / 2, v);
        }
        f->pts = i;
        drain(oc, ve, vs, f);
    }
    drain(oc, ve, vs, nullptr);
    av_frame_free(&f);

    // Sound is encoded after the last picture; av_interleaved_write_frame queues packets and
    // orders them by time across both streams.
    if (ae) {
        AVFrame* a = av_frame_alloc();
        a->format = ae->sample_fmt;
        a->sample_rate = ae->sample_rate;
        // The frame size is known only once the encoder is open.
        a->nb_samples = ae->frame_size;
        check(av_channel_layout_copy(&a->ch_layout, &ae->ch_layout), "layout");
        check(av_frame_get_buffer(a, 0), "sound buffer");
        // Samples needed to cover the pictures: 10 at 25 fps need 17640. The loop sends whole
        // frames, so with 1024 samples each it sends 18 and the tone runs slightly past the last
        // picture.
        const long total = static_cast<long>(pictures) * 44100 / fps;
        for (long at = 0; at < total; at += ae->frame_size) {
            check(av_frame_make_writable(a), "writable");
            for (int ch = 0; ch < 2; ++ch) {
                // The format is planar float, so each channel has its own plane.
                auto* s = reinterpret_cast<float*>(a->data[ch]);
                for (int k = 0; k < ae->frame_size; ++k)
                    s[k] =
                        0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * (at + k) / 44100.0));
            }
            a->pts = at;
            drain(oc, ae, as, a);
        }
        drain(oc, ae, as, nullptr);
        av_frame_free(&a);
    }

    // Writes the MP4 index, so it must come after both flushes and before the file is closed.
    check(av_write_trailer(oc), "trailer");
    avcodec_free_context(&ve);
    // Does nothing when no sound was asked for and the pointer is null.
    avcodec_free_context(&ae);
    avio_closep(&oc->pb);
    avformat_free_context(oc);
}

std::string scratchDir(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::path(GAME_BINARY_DIR) / "test-scratch" / "media" / name;
    // Clears what an earlier run left behind; calling again with the same name wipes that folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace test_media
