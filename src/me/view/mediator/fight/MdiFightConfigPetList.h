#pragma once
// The pet picker's mediator: shows it modally, filled with [slot, team, mode, element letter,
// opener], lists anew after a pet changed while it is shown, hides it, and turns its pick, close
// and card callbacks into the picker command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::teamConfiguration {
class UIFightConfigPetList;
}

namespace me::view::mediator::fight {

class MdiFightConfigPetList : public MediatorBase {
  public:
    static constexpr const char* NAME = "FightConfigPetListMediator";

    explicit MdiFightConfigPetList(
        std::shared_ptr<panel::fight::teamConfiguration::UIFightConfigPetList> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::teamConfiguration::UIFightConfigPetList> panel_;
};

}  // namespace me::view::mediator::fight
