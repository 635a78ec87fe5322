#pragma once
// The building-opening popup's mediator ("LvlupOpenBuildMediator"): shows the popup modal on the
// notification layer filled from the building, hides it, and turns its taps into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIPlayerLvlupOpenBuild;
}

namespace me::view::mediator::userface {

class LvlupOpenBuildMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "LvlupOpenBuildMediator";

    explicit LvlupOpenBuildMediator(std::shared_ptr<panel::userface::UIPlayerLvlupOpenBuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UIPlayerLvlupOpenBuild> panel_;
};

}  // namespace me::view::mediator::userface
