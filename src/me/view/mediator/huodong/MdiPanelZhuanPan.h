#pragma once
// The turntable's mediator: opens and shows the window modally on the panel layer, hides it, hands
// it the draws' results and the ticket refreshes, and turns its callbacks into "CmdPanelZhuanPan"
// requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelZhuanPan;
}

namespace me::view::mediator::huodong {

class MdiPanelZhuanPan : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPanelZhuanPan";

    explicit MdiPanelZhuanPan(std::shared_ptr<panel::huodong::UIPanelZhuanPan> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelZhuanPan> panel_;
};

}  // namespace me::view::mediator::huodong
