#pragma once
// The market run choice's mediator ("MarketSelectPanelMediator"): keeps the market record in the
// panel, shows it modally on the panel layer, hides it, gives its buttons back after a refused
// start, and turns its callbacks into "MarketSelectCommand" requests with the record.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::market {
class UIMarketSelect;
}

namespace me::view::mediator::market {

class MdiMarketSelect : public MediatorBase {
  public:
    static constexpr const char* NAME = "MarketSelectPanelMediator";

    explicit MdiMarketSelect(std::shared_ptr<panel::market::UIMarketSelect> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::market::UIMarketSelect> panel_;
};

}  // namespace me::view::mediator::market
