#pragma once
// The one log: each entry becomes "[date time = epoch ms][level][reporter]" and the values joined
// by blanks; lines are kept, and a console copy holds at most 501 lines before it starts over.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/Value.h"

namespace osvan::core::managers {

class LogManager {
  public:
    template <class... A>
    void info(std::string_view reporter, const A&... values) {
        print("info", reporter, {text(values)...}, 0x3EBDF4);
    }
    template <class... A>
    void echo(std::string_view reporter, const A&... values) {
        print("echo", reporter, {text(values)...}, 0x00C400);
    }
    template <class... A>
    void debug(std::string_view reporter, const A&... values) {
        print("debug", reporter, {text(values)...}, 0xDDDD00);
    }
    template <class... A>
    void error(std::string_view reporter, const A&... values) {
        print("error", reporter, {text(values)...}, 0xFF4646);
    }
    template <class... A>
    void warn(std::string_view reporter, const A&... values) {
        print("warn", reporter, {text(values)...}, 0xFFFF80);
    }

    void print(std::string_view level, std::string_view reporter, const std::vector<std::string>& values,
               std::uint32_t colour);

    // The kept plain lines, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t consoleLineCount() const { return consoleLines_.size(); }
    void clear() { consoleLines_.clear(); }
    void clearContents() { lines_.clear(); }
    // Lines also go to standard error (the debug output) while this is on.
    void setDebugOutput(bool on) { debugOutput_ = on; }
    bool enabled = true;  // Config.isLog

    // y-M-d H:m:s of the local date and time, without leading zeros.
    static std::string formatTimeToString(double epochMs);

    static std::string text(const std::string& s) { return s; }
    static std::string text(std::string_view s) { return std::string(s); }
    static std::string text(const char* s) { return s ? s : "null"; }
    static std::string text(const platform::data::Value& v) { return v.isNull() ? "null" : v.toString(); }
    static std::string text(bool b) { return b ? "true" : "false"; }
    template <class N, std::enable_if_t<std::is_arithmetic_v<N>, int> = 0>
    static std::string text(N n) {
        if constexpr (std::is_floating_point_v<N>)
            return platform::data::Value(static_cast<double>(n)).toString();
        else
            return std::to_string(n);
    }

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> consoleLines_;
    bool debugOutput_ = true;
};

}  // namespace osvan::core::managers
