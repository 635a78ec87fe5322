#pragma once
// The prizes just won: one cell per prize id (two columns when there is more than one), closed by a
// tap anywhere on it, after which the caller's callback runs. It only shows; what the prizes give
// is the caller's. One instance, made on first use; each show replaces the prizes and the callback.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/shoudanChoujiangJieguoUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIPetEggLotteryResultAlert : public me::view::ui::huodong::shoudanChoujiangJieguoUI {
  public:
    static std::shared_ptr<UIPetEggLotteryResultAlert> getInstance();
    // parent none: the alert layer.
    static std::shared_ptr<UIPetEggLotteryResultAlert> show(
        const std::vector<std::string>& itemIds, std::function<void()> callback, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    const std::vector<std::string>& prizes() const { return prizes_; }
    // A tap on the popup: hides it, then runs the callback.
    void close();

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);

    std::vector<std::string> prizes_;
    std::function<void()> callback_;
};

}  // namespace me::view::panel::huodong
