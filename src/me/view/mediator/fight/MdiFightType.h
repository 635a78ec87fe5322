#pragma once
// The fight hub chooser's mediator: shows it modally and filled, hides it, and turns its card and
// close taps into the chooser command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight {
class UIFightType;
}

namespace me::view::mediator::fight {

class MdiFightType : public MediatorBase {
  public:
    static constexpr const char* NAME = "FightTypePanelMediator";

    explicit MdiFightType(std::shared_ptr<panel::fight::UIFightType> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::UIFightType> panel_;
};

}  // namespace me::view::mediator::fight
