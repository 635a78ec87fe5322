#pragma once
// The rules of one auction: the page "Official" shows the official rules, "Player" the player
// auction's; another page leaves both as they are.

#include <memory>
#include <string>

#include "me/view/ui/paimai/paimaiguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelAuctionRule : public me::view::ui::paimai::paimaiguizeUI {
  public:
    static std::shared_ptr<UIPanelAuctionRule> getInstance();

    void initPanel(const std::string& page);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::auction
