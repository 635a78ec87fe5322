#pragma once
// The seven-day carnival's mediator: opens the window on show (after the recharge total), closes
// it on hide, marks the offer after a half-price buy and refills after each claim; turns the
// window's callbacks into ConstCmdSevenDay requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UISeveDay;
}

namespace me::view::mediator::huodong {

class MdiSevenDay : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiSevenDay";

    explicit MdiSevenDay(std::shared_ptr<panel::huodong::UISeveDay> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UISeveDay> panel_;
};

}  // namespace me::view::mediator::huodong
