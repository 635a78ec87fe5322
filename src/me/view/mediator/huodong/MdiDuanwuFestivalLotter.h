#pragma once
// The card flip's mediator: shows the window filled, modal on the panel layer, hides it, hands it
// the deal and flip results, the cancellations and the counters, and turns its callbacks into
// "DuanwuFestivalLotterCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelDuanwuFestivalLotter;
}

namespace me::view::mediator::huodong {

class MdiDuanwuFestivalLotter : public MediatorBase {
  public:
    static constexpr const char* NAME = "DuanwuFestivalLotterMediator";

    explicit MdiDuanwuFestivalLotter(std::shared_ptr<panel::huodong::UIPanelDuanwuFestivalLotter> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelDuanwuFestivalLotter> panel_;
};

}  // namespace me::view::mediator::huodong
