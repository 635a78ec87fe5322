#pragma once
// The shop mall's mediator ("ShopPanelMediator"): opens the window on a shelf with the tab strip
// (show) or without it (back), closes it, unlocks its cards when a purchase ends, lays it out after a
// resize, and turns its callbacks into "ShopPanelCommand" requests (a card click with the entry).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::mall {
class UIShopMall;
}

namespace me::view::mediator::mall {

class ShopPanelMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "ShopPanelMediator";

    explicit ShopPanelMediator(std::shared_ptr<panel::mall::UIShopMall> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::mall::UIShopMall> panel_;
};

}  // namespace me::view::mediator::mall
