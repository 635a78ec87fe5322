#pragma once
// The daily lottery's mediator: fills and shows the window modally on the panel layer, hides it,
// hands it the draws' results and ends, and turns its callbacks into "PanelChouJiangCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelChouJiang;
}

namespace me::view::mediator::huodong {

class MdiPanelChouJiang : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelChouJiangMediator";

    explicit MdiPanelChouJiang(std::shared_ptr<panel::huodong::UIPanelChouJiang> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelChouJiang> panel_;
};

}  // namespace me::view::mediator::huodong
