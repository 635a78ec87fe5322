#pragma once
// Runs one scheduled job so that nothing it throws goes further: the failure is reported as
// "<what> failed: <message>" to `report`, or to the display log's error sink when none is given.
// Every frame-driven service runs its jobs through this, so one failing job never skips the rest.

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/display/DisplayLog.h"

namespace platform::runtime {

using FailureReport = std::function<void(const std::string& message)>;

template <class Fn>
bool runCaught(Fn&& fn, const char* what, const FailureReport& report = {}) {
    std::string message;
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        message = std::string(what) + " failed: " + e.what();
    } catch (...) {
        message = std::string(what) + " failed";
    }
    if (report)
        report(message);
    else
        display::DisplayLog::error(message);
    return false;
}

}  // namespace platform::runtime
