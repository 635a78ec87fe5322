/*
 * Keeps the screen's size and density in one process-wide record, from which the capability string
 * is built anew on each call.
 */
#include "platform/runtime/Capabilities.h"

#include <cmath>
#include <cstdio>

namespace platform::runtime {

namespace {

std::string urlEncode(const std::string& s) {
    std::string out;
    // Read as unsigned, because isalnum must not get a negative value; a space becomes "%20".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

Capabilities::State& Capabilities::state() {
    static State s;
    return s;
}

void Capabilities::setScreen(int width, int height, double dpi) {
    State& s = state();
    // Each value is checked alone, so a bad one keeps what was there: (0, 600, NaN) changes only
    // the height.
    if (width > 0) s.width = width;
    if (height > 0) s.height = height;
    if (std::isfinite(dpi) && dpi > 0) s.dpi = dpi;
}

std::string Capabilities::serverString() {
    const State& s = state();
    char dpi[32];
    std::snprintf(dpi, sizeof dpi, "%g", s.dpi);
    return "A=t&SA=t&MP3=t&OS=" + urlEncode(os()) + "&L=zh-CN&DP=" + dpi + "&R=" + std::to_string(s.width) +
           "x" + std::to_string(s.height);
}

}  // namespace platform::runtime
