#include "platform/media/MediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::media {

double MediaProbe::durationSeconds(const std::string& path) {
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return -1;
    double seconds = -1;
    if (avformat_find_stream_info(fmt, nullptr) >= 0 && fmt->duration > 0)
        seconds = static_cast<double>(fmt->duration) / AV_TIME_BASE;
    avformat_close_input(&fmt);
    return seconds;
}

}  // namespace platform::media
