#pragma once
// A POST that waits for its answer, on a transfer engine of its own: for development hooks that
// must be done before the call they run in returns (the simulated channel's server reporting a
// paid order to the loopback development server). Never the game's own transfers: their events
// must not run in the middle of another call.

#include <string>

#include "platform/net/NetService.h"

namespace platform::net {

class WaitedPost {
  public:
    struct Answer {
        bool ok = false;  // a 2xx answer arrived
        int status = 0;
        std::string body;  // the answer, or what went wrong
    };

    explicit WaitedPost(NetSettings settings = NetSettings::buildDefaults());

    // At most maxMs of wall time.
    Answer send(const std::string& url, const std::string& body, const std::string& contentType,
                int maxMs = 3000);

  private:
    NetService net_;
};

}  // namespace platform::net
