#pragma once
// The level-up popup's mediator ("LvlupPanelMediator"): shows the popup modal on the notification
// layer filled from a level row, hides it, and turns its taps into "LvlupCommand" requests (the
// close carries the building that opens at the level, or none).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIPlayerLvlUpFace;
}

namespace me::view::mediator::userface {

class LvlupPanelMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "LvlupPanelMediator";

    explicit LvlupPanelMediator(std::shared_ptr<panel::userface::UIPlayerLvlUpFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UIPlayerLvlUpFace> panel_;
};

}  // namespace me::view::mediator::userface
