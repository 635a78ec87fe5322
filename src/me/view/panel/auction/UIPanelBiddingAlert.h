#pragma once
// The bid dialog of both auctions: the listing, its prices and the time left, a bid prefilled one
// increment above the minimum, and the three checks (time, balance, minimum) before it reports
// buy_click with the listing and the bid. It sends nothing itself and never hides itself. The
// stepper keeps the layout's wide bounds, so any bid can be typed and the checks judge it as typed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/ui/paimai/chujiaUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelBiddingAlert : public me::view::ui::paimai::chujiaUI {
  public:
    using Item = std::shared_ptr<me::model::vo::auction::AuctionItemModel>;
    // The event name and its arguments: buy_click with [listing object, bid], close_click with [].
    using Callback = std::function<void(const std::string&, const platform::data::Value&)>;

    static constexpr const char* kOver = "该拍品的竞价时间已经结束！";
    static constexpr const char* kPoor = "您的账户元宝不足，请重新出价！";
    static constexpr const char* kLow = "出价无效，请重新出价！";

    // The prices of a listing for a bidder.
    struct Plan {
        std::int32_t prefill = 0;
        std::int32_t minimum = 0;
        std::int32_t bids = 0;
        // The lowest bid shown on a full official history, -1 when hidden.
        std::int32_t lowest = -1;
    };
    static Plan planOf(const me::model::vo::auction::AuctionItemModel& item, const std::string& oid,
                       std::int32_t maxHistory);
    // The warning of the first check that fails, "" when the bid may go.
    static std::string checkBid(const Plan& plan, std::int32_t remaining, std::int32_t yuanbao,
                                std::int32_t bid);

    static std::shared_ptr<UIPanelBiddingAlert> getInstance();

    void fillPanel(const Item& item);
    Callback callback;

    std::int32_t remaining() const { return remaining_; }
    // Runs the checks on the stepper's bid, as the bid button does.
    void pressBuy();

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void tick();
    void stopCountdown();

    Item item_;
    Plan plan_;
    std::int32_t yuanbao_ = 0;
    std::int32_t remaining_ = 0;
    std::shared_ptr<osvan::core::components::Image> picture_;
};

}  // namespace me::view::panel::auction
