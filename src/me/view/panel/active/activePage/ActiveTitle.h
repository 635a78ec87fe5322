#pragma once
// The title of a time-limited activity page: hidden unless start <= now <= end by the server
// clock; the date range while more than a day is left, else "结束倒计时：" HH:MM:SS counted down
// each second. The state is set when the page is built: a page built with more than a day left
// keeps its date range however long it stays shown, and a countdown rebuilds the page at its end.
// Dates are those of the server's zone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace osvan::core::components {
class Label;
}

namespace me::view::panel::active::activePage {

class ActiveTitle {
  public:
    static constexpr std::int64_t kLastDay = 86400;

    ~ActiveTitle();
    // Sets the label from the window and the clock; rebuild runs when the page must build again.
    void build(osvan::core::components::Label* label, std::int64_t start, std::int64_t end,
               std::function<void()> rebuild);
    void stop();
    bool open() const { return open_; }
    std::int64_t left() const { return left_; }
    bool counting() const { return counting_; }

    static std::string rangeText(std::int64_t start, std::int64_t end);
    static std::string countdownText(std::int64_t left);
    static std::string dateText(std::int64_t seconds);
    static std::int64_t now();

  private:
    void tick();

    osvan::core::components::Label* label_ = nullptr;
    std::function<void()> rebuild_;
    bool open_ = false, counting_ = false;
    std::int64_t left_ = 0;
};

}  // namespace me::view::panel::active::activePage
