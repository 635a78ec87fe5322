/*
 * Passes each message to the installed sink, or prints it to stderr with its level while the sink
 * is empty.
 */
#include "platform/display/DisplayLog.h"

#include <cstdio>

namespace platform::display {

namespace {
DisplayLog::Sink& sink() {
    // Built on first use, so logging works during static initialisation too.
    static DisplayLog::Sink s;
    return s;
}
}  // namespace

void DisplayLog::setSink(Sink s) {
    sink() = std::move(s);
}

void DisplayLog::write(Level level, const std::string& message) {
    if (sink()) {
        sink()(level, message);
        return;
    }
    const char* tag = level == Level::Error ? "error" : level == Level::Warn ? "warn" : "info";
    std::fprintf(stderr, "[display] [%s] %s\n", tag, message.c_str());
}

}  // namespace platform::display
