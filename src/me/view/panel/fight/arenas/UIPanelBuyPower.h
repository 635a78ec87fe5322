#pragma once
// The stamina purchase: the offer of today's next purchase (price, currency, stamina) from the
// price list, and today's count against the daily maximum. A count from an earlier server day
// counts 0; without a valid offer the buy button is disabled. One instance for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/tiligoumaiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {

class UIPanelBuyPower : public me::view::ui::Fight::tiligoumaiUI {
  public:
    static constexpr const char* kLimit = "已经达到最大购买次数了";

    struct Offer {
        bool valid = false;
        std::int32_t price = 0, points = 0;
        std::string letter;
    };
    // The offer shown for today's count: the entry of the count, or of the last purchase once the
    // maximum is reached; invalid when the list holds no such entry.
    static Offer offerFor(const platform::data::Value& list, std::int32_t count, std::int32_t countMax);
    static std::string dailyLine(std::int32_t count, std::int32_t countMax);
    // Today's purchases: the player's count, 0 when it was counted on an earlier server day.
    static std::int32_t todayCount();

    static std::shared_ptr<UIPanelBuyPower> getInstance();

    void fillPanel();
    void callBack();
    void press(const std::string& control);
    const Offer& offer() const { return offer_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    // The current offer: price, points and letter as texts.
    std::vector<std::string> arrList;
    Offer offer_;
};

}  // namespace me::view::panel::fight::arenas
