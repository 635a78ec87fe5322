// Writes the client's own short sounds (MP3) and welcome video (MP4) under a resource root:
// mediagen <root>  ->  <root>/sound/bg/*.mp3, <root>/sound/map/*.mp3, <root>/video/welcome.mp4.
// Everything is synthesised from fixed notes, so a run on the same libraries gives the same files.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media/TestMedia.h"

namespace {

// Shared by synthesis and encoder; if the two differed, pitch and length would shift.
constexpr int kRate = 22050;

struct Note {
    double hz;  // 0: rest
    double seconds;
};

// FFmpeg calls report errors as negative numbers, so zero and positive results pass.
void check(int rc, const char* what) {
    if (rc < 0) throw std::runtime_error(std::string(what) + " failed");
}

// Mono samples of a note sequence: soft sine tones with a short attack and release.
std::vector<float> synth(const std::vector<Note>& notes, double volume) {
    std::vector<float> out;
    for (const auto& n : notes) {
        // Fractions of a sample are dropped: 0.25 s gives 5512 samples, not 5512.5.
        const int count = static_cast<int>(n.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / kRate;
            // The smallest of three terms wins: full level, a 10 ms rise and a 30 ms fall. A 0.08
            // s note is at half level at 0.005 s, full from 0.01 to 0.05 s, and at half again at
            // 0.065 s. Starting and ending near zero avoids clicks between notes.
            double env = std::min({1.0, t / 0.01, (n.seconds - t) / 0.03});
            // The tone plus its octave at 0.3 strength. A rest still emits its zero samples, which
            // keeps the timing of later notes.
            double v = n.hz > 0 ? std::sin(2 * std::numbers::pi * n.hz * t) +
                                      0.3 * std::sin(4 * std::numbers::pi * n.hz * t)
                                : 0;
            // The two sines together can reach at most 1.3, so the division keeps the peak within
            // the given volume.
            out.push_back(static_cast<float>(volume * env * v / 1.3));
        }
    }
    return out;
}

void writeMp3(const std::filesystem::path& path, const std::vector<float>& samples) {
    // Opening the output does not create missing folders.
    std::filesystem::create_directories(path.parent_path());
    AVFormatContext* oc = nullptr;
    check(avformat_alloc_output_context2(&oc, nullptr, "mp3", path.c_str()), "mp3 output");
    // Together with the codec flag below, this keeps library version strings out of the file, so
    // they cannot make runs differ.
    oc->flags |= AVFMT_FLAG_BITEXACT;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
    if (!codec) throw std::runtime_error("no MP3 encoder");
    AVStream* st = avformat_new_stream(oc, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->sample_rate = kRate;
    enc->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    enc->bit_rate = 48000;
    // One tick is one sample, which lets the timestamps below simply count samples.
    enc->time_base = {1, kRate};
    enc->flags |= AV_CODEC_FLAG_BITEXACT;
    // Opening the encoder settles its frame size and final parameters, so the copy to the stream
    // and the frame setup must come after it.
    check(avcodec_open2(enc, codec, nullptr), "open MP3 encoder");
    check(avcodec_parameters_from_context(st->codecpar, enc), "MP3 parameters");
    st->time_base = enc->time_base;
    check(avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE), "open file");
    AVDictionary* opts = nullptr;
    // Without the Xing and ID3v2 headers the file begins directly with audio frames.
    av_dict_set(&opts, "write_xing", "0", 0);
    av_dict_set(&opts, "id3v2_version", "0", 0);
    check(avformat_write_header(oc, &opts), "header");
    // Writing the header leaves unrecognised options in the dictionary, which still has to be
    // freed.
    av_dict_free(&opts);

    AVPacket* pkt = av_packet_alloc();
    // One frame in may yield no packet or several, as the encoder buffers input, so each call
    // drains whatever is ready. Timestamps are rescaled because writing the header may have
    // changed the stream's time base. The interleaved write takes over the packet's data and
    // leaves it blank for reuse.
    auto send = [&](AVFrame* f) {
        check(avcodec_send_frame(enc, f), "encode");
        while (avcodec_receive_packet(enc, pkt) == 0) {
            av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            check(av_interleaved_write_frame(oc, pkt), "write");
        }
    };
    AVFrame* frame = av_frame_alloc();
    frame->format = enc->sample_fmt;
    frame->sample_rate = kRate;
    check(av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout), "layout");
    frame->nb_samples = enc->frame_size;
    // Format, channel layout and sample count must be set by now, since they determine the
    // buffer's size.
    check(av_frame_get_buffer(frame, 0), "frame buffer");
    std::int64_t pts = 0;
    for (std::size_t at = 0; at < samples.size(); at += static_cast<std::size_t>(enc->frame_size)) {
        // The encoder may still hold the previous buffer; this call then swaps in a new one, so
        // the data pointer is fetched only afterwards.
        check(av_frame_make_writable(frame), "writable");
        auto* dst = reinterpret_cast<float*>(frame->data[0]);
        // The last frame is padded with silence. With 576 samples to a frame, 1764 samples take
        // four frames, the fourth holding 36 samples and 540 zeros.
        for (int i = 0; i < enc->frame_size; ++i)
            dst[i] = at + static_cast<std::size_t>(i) < samples.size()
                         ? samples[at + static_cast<std::size_t>(i)]
                         : 0.f;
        frame->pts = pts;
        pts += enc->frame_size;
        send(frame);
    }
    // A null frame flushes the packets still buffered; it must come before the trailer or the end
    // of the sound is lost.
    send(nullptr);
    check(av_write_trailer(oc), "trailer");
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&enc);
    // The file is closed through the context, so it goes before the context is freed.
    avio_closep(&oc->pb);
    avformat_free_context(oc);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mediagen <resource root>\n");
        return 2;
    }
    // Silences FFmpeg's own log, leaving stderr to this tool's messages.
    av_log_set_level(AV_LOG_QUIET);
    const std::filesystem::path root = argv[1];
    // Pitches in hertz; those with a 5 lie an octave above their plain namesakes, as 261.63 and
    // 523.25.
    const double C = 261.63, D = 293.66, E = 329.63, G = 392.0, A = 440.0, C5 = 523.25, E5 = 659.25,
                 G5 = 783.99;
    try {
        // Music: short phrases that loop cleanly.
        writeMp3(root / "sound/bg/bg1.mp3",
                 synth({{C, .3}, {E, .3}, {G, .3}, {E, .3}, {A, .3}, {G, .3}, {E, .3}, {D, .3}}, 0.35));
        writeMp3(root / "sound/bg/login.mp3", synth({{G, .4}, {E, .4}, {C, .4}, {D, .4}, {E, .8}}, 0.35));
        // The closing rest leaves 0.2 s of silence before the phrase repeats.
        writeMp3(root / "sound/bg/fight.mp3",
                 synth({{A, .2}, {A, .2}, {C5, .2}, {A, .2}, {E5, .4}, {0, .2}}, 0.35));
        writeMp3(root / "sound/bg/rank_match.mp3", synth({{E, .25}, {G, .25}, {A, .25}, {C5, .5}}, 0.35));
        // Effects: blips.
        writeMp3(root / "sound/map/selectbuild.mp3", synth({{C5, .08}}, 0.5));
        writeMp3(root / "sound/map/build.mp3", synth({{G, .08}, {C5, .12}}, 0.5));
        // The same two pitches as the build sound in reverse order, falling instead of rising.
        writeMp3(root / "sound/map/removebuild.mp3", synth({{C5, .08}, {G, .12}}, 0.5));
        writeMp3(root / "sound/map/breed.mp3", synth({{E5, .08}, {G5, .12}}, 0.5));
        writeMp3(root / "sound/map/lvlup.mp3", synth({{C5, .08}, {E5, .08}, {G5, .16}}, 0.5));
        writeMp3(root / "sound/map/getgold.mp3", synth({{E5, .06}, {G5, .1}}, 0.5));
        writeMp3(root / "sound/map/getexp.mp3", synth({{G5, .06}, {E5, .1}}, 0.5));
        // The welcome video: two seconds of colour fields with a tone.
        std::filesystem::create_directories(root / "video");
        test_media::writeVideo((root / "video/welcome.mp4").string(), 20, 160, 96, 10, true);
    } catch (const std::exception& e) {
        // The first failure ends the run; files completed before it stay on disk.
        std::fprintf(stderr, "mediagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
