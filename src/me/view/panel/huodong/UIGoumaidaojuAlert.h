#pragma once
// The fixed-count ticket purchase popup: the ticket's picture and name, the count the caller chose
// and its price in the ticket's currency. OK runs the confirmation and hides; cancel and close
// hide. A ticket priced in another currency (honour, money) shows 0, and its OK leads to the
// purchase's not-enough warning.

#include <cstdint>
#include <functional>
#include <memory>

#include "me/view/ui/Tips/goumaihuodongdaojuUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIGoumaidaojuAlert : public me::view::ui::Tips::goumaihuodongdaojuUI {
  public:
    static std::shared_ptr<UIGoumaidaojuAlert> getInstance();
    static std::shared_ptr<UIGoumaidaojuAlert> show(std::int32_t ticket, std::int32_t needbuy,
                                                    std::function<void()> ok_callback);
    ~UIGoumaidaojuAlert() override;

    std::int32_t price() const { return price_; }
    // A tap on a child of that name ("okBtn", "cancelBtn", "closed_btn").
    void tapOn(const std::string& name);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::int32_t ticket_ = 0, count_ = 0, price_ = 0;
    std::function<void()> callback_;
};

}  // namespace me::view::panel::huodong
