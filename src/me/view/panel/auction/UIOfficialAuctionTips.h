#pragma once
// The tip over the choice screen when the official auction is closed: the configured text
// (OfficialAuction_Tips, HTML) from its first line at every showing; OK hides it.

#include <memory>

#include "me/view/ui/paimai/guanfangpaimaitipUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIOfficialAuctionTips : public me::view::ui::paimai::guanfangpaimaitipUI {
  public:
    static std::shared_ptr<UIOfficialAuctionTips> getInstance();
    // On the alert layer unless a parent is given.
    static std::shared_ptr<UIOfficialAuctionTips> show(
        bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    void fill();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onOk(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::auction
