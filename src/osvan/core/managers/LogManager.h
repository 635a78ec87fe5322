#pragma once
// The one log. Each entry becomes one line, "[y-M-d H:m:s = epoch ms][level][reporter]" and the
// values joined by blanks; it goes to the debug output (standard error) and is kept. A styled copy
// goes to the on-screen console, whose list starts over once it holds more than 500 lines.
// The reporter is a name, or an object whose class name is taken (osvan.core.managers::ResLoader).
// Time and zone come from KvbUtil's one source; secrets are masked before a line is kept or written.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class TextField;
}
namespace platform::events {
class Event;
}

namespace osvan::core::managers {

class LogManager : public platform::display::Sprite {
  public:
    static constexpr std::uint32_t kInfo = 0x3EBDF4, kEcho = 0x00C400, kDebug = 0xDDDD00, kError = 0xFF4646,
                                   kWarn = 0xFFFF80;
    static constexpr std::size_t kConsoleLimit = 500;

    LogManager();
    ~LogManager() override;

    template <class R, class... A>
    void info(const R& reporter, const A&... values) {
        print("info", reporterName(reporter), {text(values)...}, kInfo);
    }
    template <class R, class... A>
    void echo(const R& reporter, const A&... values) {
        print("echo", reporterName(reporter), {text(values)...}, kEcho);
    }
    template <class R, class... A>
    void debug(const R& reporter, const A&... values) {
        print("debug", reporterName(reporter), {text(values)...}, kDebug);
    }
    template <class R, class... A>
    void error(const R& reporter, const A&... values) {
        print("error", reporterName(reporter), {text(values)...}, kError);
    }
    template <class R, class... A>
    void warn(const R& reporter, const A&... values) {
        print("warn", reporterName(reporter), {text(values)...}, kWarn);
    }

    void print(std::string_view level, std::string_view reporter, const std::vector<std::string>& values,
               std::uint32_t colour);

    // The kept plain lines, oldest first (read again after logging: lines are kept in batches).
    const std::vector<std::string>& lines() const;
    // The console's styled lines.
    const std::vector<std::string>& consoleLines() const { return consoleLines_; }
    std::size_t consoleLineCount() const { return consoleLines_.size(); }

    // Console.
    void toggle();
    bool consoleShown() const { return shown_; }
    // Empties the console lines and the message area; the plain lines stay.
    void clear();
    void clearContents();
    // Joins the plain lines with "\r\n" for an output step; there is no output target.
    std::string outputAll() const;
    // The filter words: the text split at ",", none for "". Rebuilds the message area.
    void setFilter(std::string_view text);
    bool autoScroll() const { return autoScroll_; }
    // The "Pause"/"Start" control.
    void toggleAutoScroll();
    // The message area's markup.
    const std::string& messageArea() const { return messageArea_; }
    // The Ctrl+L key check, for the stage's key presses.
    void onKey(std::uint32_t keyCode, bool ctrl);

    void setDebugOutput(bool on) { debugOutput_ = on; }
    // Config.isLog as it was when the log was made, and checked on every entry.
    bool enabled = true;

    // Date text of epoch milliseconds: the letters of `format` (y M d H m s) as local date and time
    // fields without leading zeros, each followed by the separator at its position.
    static std::string formatTimeToString(double epochMs, std::string_view format = "yMdHms",
                                          std::string_view separators = "");

    static std::string text(const std::string& s) { return s; }
    static std::string text(std::string_view s) { return std::string(s); }
    static std::string text(const char* s) { return s ? s : "null"; }
    static std::string text(const platform::data::Value& v);
    static std::string text(const platform::data::ValueKey& k) { return k.str(); }
    static std::string text(bool b) { return b ? "true" : "false"; }
    template <class N, std::enable_if_t<std::is_arithmetic_v<N>, int> = 0>
    static std::string text(N n) {
        if constexpr (std::is_floating_point_v<N>)
            return platform::data::Value(static_cast<double>(n)).toString();
        else
            return std::to_string(n);
    }

    // "a::b::C" as osvan names it: the package path with dots, "::", then the class (a.b::C).
    static std::string qualifiedName(const std::type_info& type);
    static std::string reporterName(std::string_view name) { return std::string(name); }
    static std::string reporterName(const std::string& name) { return name; }
    static std::string reporterName(const char* name) { return name ? name : "null"; }
    template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
    static std::string reporterName(const T* obj) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (obj) return qualifiedName(typeid(*obj));
        }
        return qualifiedName(typeid(T));
    }
    template <class T>
    static std::string reporterName(const std::shared_ptr<T>& obj) {
        return reporterName(obj.get());
    }

    // The console's parts, for tests and the harness.
    platform::display::TextField* filterField() const { return filterField_.get(); }
    platform::display::TextField* area() const { return area_.get(); }
    platform::display::Sprite* console() const { return console_.get(); }

  protected:
    void onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) override;

  private:
    static std::string demangledName(const std::type_info& type);
    void buildConsole();
    void areaChanged();
    void onKeyDown(platform::events::Event& e);
    void onFilterFocusOut(platform::events::Event& e);
    void onFilterKey(platform::events::Event& e);
    std::shared_ptr<platform::display::TextField> link(const std::string& text, double x,
                                                       std::function<void()> action);

    bool passes(const std::string& styled) const;
    // Empties the console's list, its lines' room kept for the lines to come.
    void dropConsoleLines();
    void rebuild();

    // The plain lines logged since the last batch was kept, each followed by its break, and where
    // each ends; kept as lines_ when the batch is full or the lines are read.
    static constexpr std::size_t kPendingLines = 64;
    void keepPendingLines() const;
    mutable std::vector<std::string> lines_;
    mutable std::string pendingText_;
    mutable std::vector<std::size_t> pendingEnds_;
    std::vector<std::string> consoleLines_, consoleSpare_;
    std::vector<std::string> filter_;
    std::string messageArea_;
    bool shown_ = false;
    bool autoScroll_ = true;
    bool debugOutput_ = true;
    std::shared_ptr<platform::display::Sprite> console_;
    std::shared_ptr<platform::display::TextField> filterField_, area_, pauseLink_;
    platform::display::Stage* keyStage_ = nullptr;
    bool listenKeys_ = false;
};

}  // namespace osvan::core::managers
