#pragma once
// The batch ticket purchase popup: the ticket's picture, name and description, a count of 1 to
// 100 set by typing or by the four step buttons, and its price; the buy button hands the count to
// the confirmation and hides, whatever currency the ticket is priced in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/pilianggoumaidaojuUI.h"

namespace platform::events {
class Event;
class MouseEvent;
}  // namespace platform::events

namespace me::view::panel::huodong {

class UIPiliangGoumaidaojuAlert : public me::view::ui::pilianggoumaidaojuUI {
  public:
    static constexpr std::int32_t kMost = 100;

    static std::shared_ptr<UIPiliangGoumaidaojuAlert> getInstance();
    static std::shared_ptr<UIPiliangGoumaidaojuAlert> show(std::int32_t ticket, std::int32_t needbuy,
                                                           std::function<void(std::int32_t)> ok_callback);
    ~UIPiliangGoumaidaojuAlert() override;

    // The count a text reads as: empty 1, a number its value, anything else 0.
    static std::int32_t readCount(const std::string& text);
    // 1 to 100.
    static std::int32_t clampCount(std::int64_t n);

    std::int32_t count() const;
    std::int32_t price() const { return price_; }
    // A tap on a child of that name (the step buttons, "buyBtn", "closeBtn").
    void tapOn(const std::string& name);
    // What typing into the count does.
    void typed();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onInput(platform::events::Event& e);
    void setCount(std::int32_t n);
    void refreshPrice();

    std::int32_t ticket_ = 0, unit_ = 0, price_ = 0;
    std::function<void(std::int32_t)> callback_;
};

}  // namespace me::view::panel::huodong
