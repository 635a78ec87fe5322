/*
 * Opens a media file with FFmpeg just far enough to learn its duration, and closes it again.
 */
#include "platform/media/MediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::media {

double MediaProbe::durationSeconds(const std::string& path) {
    AVFormatContext* fmt = nullptr;
    // Local sound and video files only, as the players open them.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mp3,wav,ogg,flac,aac,mov,mp4,m4a,3gp,3g2,mj2", 0);
    const int opened = avformat_open_input(&fmt, path.c_str(), nullptr, &options);
    // FFmpeg leaves unused options in the dictionary, so it is freed on both paths. A failed open
    // has already freed the context.
    av_dict_free(&options);
    if (opened < 0) return -1;
    double seconds = -1;
    // The duration is in millionths of a second: 2500000 gives 2.5.
    if (avformat_find_stream_info(fmt, nullptr) >= 0 && fmt->duration > 0)
        seconds = static_cast<double>(fmt->duration) / AV_TIME_BASE;
    avformat_close_input(&fmt);
    return seconds;
}

}  // namespace platform::media
