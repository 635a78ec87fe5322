#pragma once
// A peer benchmark run as a child process that prints its time per run (microseconds) and
// nothing else: that time, or 0 when it did not run or printed no number.

#include <cstdio>
#include <string>

namespace benchsupport {

inline double peerMicros(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        if (pclose(p) != 0) out.clear();
    }
    try {
        return out.empty() ? 0 : std::stod(out);
    } catch (...) {
        return 0;
    }
}

}  // namespace benchsupport
