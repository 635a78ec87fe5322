#pragma once
// The popup shown after the channel reports a paid recharge: it asks the server for the yuanbao
// balance (8808) at once and 2 s after each miss, under a countdown, until the bought yuanbao have
// arrived; the client never credits them itself. One instance, made on first use; no buttons.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/Tips/zidongtongbuchongzhiUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::alert::useAlert {

class AutoSynchronizationPaymentAlert : public me::view::ui::Tips::zidongtongbuchongzhiUI {
  public:
    static constexpr const char* kContinueQuestion = "是否继续充值？";
    static constexpr const char* kNoOrderText =
        "没有查询到有效订单，充值完成后可能会有短暂延迟，请稍等或重新启动游戏";
    static constexpr int kPollDelayMs = 2000;

    static std::shared_ptr<AutoSynchronizationPaymentAlert> getInstance();
    // Starts a synchronisation of amountYuan over a countdown of seconds and shows the popup.
    static std::shared_ptr<AutoSynchronizationPaymentAlert> show(
        std::int32_t seconds, const std::string& text, std::int32_t amountYuan, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    // Hides the popup and asks whether to recharge again.
    void closePanel();
    void hide() override;

    std::int32_t buyNum() const { return _buyNUM; }
    std::int32_t secondsLeft() const { return _ts; }
    bool isCountDownClose = false;
    std::string text() const { return myText ? myText->text() : std::string(); }
    std::string shownSeconds() const { return timesNum && timesNum->labels() ? *timesNum->labels() : ""; }

  private:
    void tick();
    void poll();
    void onBalance(std::uint64_t run, const platform::data::Value* reply);

    std::int32_t _buyNUM = 0;
    std::int32_t _ts = 0;
    // Bumped at each start and hide, so a reply of an earlier run changes nothing.
    std::uint64_t run_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
