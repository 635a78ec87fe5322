#pragma once
// The activity centre's mediator: fills and shows the window modal on the panel layer, hides it,
// runs the window's result hooks while it is shown, and turns its callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::active {
class UIPanelActive;
}

namespace me::view::mediator::active {

class MdiPanelActive : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelActiveMediator";

    explicit MdiPanelActive(std::shared_ptr<panel::active::UIPanelActive> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::active::UIPanelActive> panel_;
};

}  // namespace me::view::mediator::active
