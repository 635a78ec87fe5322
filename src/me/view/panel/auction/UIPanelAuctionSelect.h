#pragma once
// The auction choice screen: the official auction's picture, the player auction's and close.

#include <memory>

#include "me/view/ui/paimai/paimaixuanzeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelAuctionSelect : public me::view::ui::paimai::paimaixuanzeUI {
  public:
    static std::shared_ptr<UIPanelAuctionSelect> getInstance();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::auction
