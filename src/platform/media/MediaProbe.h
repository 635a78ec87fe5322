#pragma once
// Reads how long a sound or video file plays, without decoding it.

#include <string>

namespace platform::media {

class MediaProbe {
  public:
    // Seconds; negative when the file cannot be read or does not say.
    static double durationSeconds(const std::string& path);
};

}  // namespace platform::media
