#pragma once
// The goals list's mediator: relays the panel's presses as GoalsListCommand actions; on show fills
// the panel (at once when it is on show, else as its show callback) and shows it modally, on hide
// hides it, after a claim redraws the claimed tab.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::goals {
class UIGoalsList;
}

namespace me::view::mediator::goals {

class MdiGoalsList : public MediatorBase {
  public:
    static constexpr const char* NAME = "GoalsListPanelMediator";

    explicit MdiGoalsList(std::shared_ptr<panel::goals::UIGoalsList> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::goals::UIGoalsList> panel_;
};

}  // namespace me::view::mediator::goals
