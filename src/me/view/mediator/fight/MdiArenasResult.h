#pragma once
// The arena battle result's mediator: fills and shows the result above the battle scene, hides
// it, and turns its buttons into the result command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::arenas {
class UIArenasResult;
}

namespace me::view::mediator::fight {

class MdiArenasResult : public MediatorBase {
  public:
    static constexpr const char* NAME = "ArenasResultPanelMediator";

    explicit MdiArenasResult(std::shared_ptr<panel::fight::arenas::UIArenasResult> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::arenas::UIArenasResult> panel_;
};

}  // namespace me::view::mediator::fight
