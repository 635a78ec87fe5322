#pragma once
// The player's own bids on one player listing, in the order given: when (in the server's zone),
// how much, and the listing's one result text. It asks nothing and reports nothing.

#include <memory>
#include <string>

#include "me/view/ui/paimai/bidHistoryUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::auction {

class UIPanelPlayerAuctionRecord : public me::view::ui::paimai::bidHistoryUI {
  public:
    static std::shared_ptr<UIPanelPlayerAuctionRecord> getInstance();
    // Rows of {ts, price, result}; the panel layer when no parent is given.
    static std::shared_ptr<UIPanelPlayerAuctionRecord> show(
        const platform::data::Value& rows, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    // A bid time as "2027.7.3 09:05" in the server's zone.
    static std::string dateOf(const platform::data::Value& ts);

    const platform::data::Value& rows() const { return rows_; }

    void initialize() override;
    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    platform::data::Value rows_ = platform::data::Value::array();
};

}  // namespace me::view::panel::auction
