#pragma once
// The running market's mediator ("MarketPanelMediator"): fills the panel from the market record
// now when it is shown or at its next showing, refills it after a hire, gives its buttons back
// after a refused hire or collection, shows and hides it, and turns its callbacks into
// "MarketCommand" requests with the record.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::market {
class UIMarket;
}

namespace me::view::mediator::market {

class MdiMarket : public MediatorBase {
  public:
    static constexpr const char* NAME = "MarketPanelMediator";

    explicit MdiMarket(std::shared_ptr<panel::market::UIMarket> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::market::UIMarket> panel_;
};

}  // namespace me::view::mediator::market
