#pragma once
// The left face's mediator ("LeftUserfacePanelMediator"): shows the face with its show-time
// refresh, refreshes it while shown, and turns its taps into "LeftUserfaceCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UILeftUserface;
}

namespace me::view::mediator::userface {

class MdiLeftUserface : public MediatorBase {
  public:
    static constexpr const char* NAME = "LeftUserfacePanelMediator";

    explicit MdiLeftUserface(std::shared_ptr<panel::userface::UILeftUserface> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UILeftUserface> panel_;
};

}  // namespace me::view::mediator::userface
