#pragma once
// Where the display runtime reports errors (corrupt pictures, missing fonts...). Defaults to stderr;
// the application and tests install their own sink.

#include <functional>
#include <string>

namespace platform::display {

class DisplayLog {
  public:
    enum class Level { Info, Warn, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void setSink(Sink sink);
    static void info(const std::string& message) { write(Level::Info, message); }
    static void warn(const std::string& message) { write(Level::Warn, message); }
    static void error(const std::string& message) { write(Level::Error, message); }
    static void write(Level level, const std::string& message);
};

}  // namespace platform::display
