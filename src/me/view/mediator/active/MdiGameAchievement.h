#pragma once
// The achievement list's mediator: relays close and the reward box as GameAchievementCommand
// actions; on show fills and shows the panel modally, on hide hides it, after a claim draws the
// list again.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::chengjiu {
class UIPanelGameAchieve1;
}

namespace me::view::mediator::active {

class MdiGameAchievement : public MediatorBase {
  public:
    static constexpr const char* NAME = "GameAchievementMediator";

    explicit MdiGameAchievement(std::shared_ptr<panel::chengjiu::UIPanelGameAchieve1> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::chengjiu::UIPanelGameAchieve1> panel_;
};

}  // namespace me::view::mediator::active
