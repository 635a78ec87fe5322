#pragma once
// Buying one egg ticket: the silver (type 1) or gold (type 2) ticket, its egg's name and its
// yuanbao price. OK runs the caller's purchase and hides; cancel and close hide. An unknown type
// tells so and keeps the earlier contents. One instance, made on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/Tips/choudangoumai_1UI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIChoudanBuyTicket1 : public me::view::ui::Tips::choudangoumai_1UI {
  public:
    static constexpr const char* kUnknownType = "抽蛋券类型识别失败!";

    static std::shared_ptr<UIChoudanBuyTicket1> getInstance();
    static std::shared_ptr<UIChoudanBuyTicket1> show(std::int32_t ticketType,
                                                     std::function<void()> ok_callback);

    // A tap on a child of that name ("okBtn", "cancelBtn", "closed_btn").
    void tapOn(const std::string& name);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::function<void()> callback_;
};

}  // namespace me::view::panel::huodong
