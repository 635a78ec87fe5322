#pragma once
// The battle host's mediator: opens and closes the host on the command's bare show and hide, and
// turns the host's result callbacks into the command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fightNew {
class UIFightScene;
}

namespace me::view::mediator::fight {

class MdiFightScene : public MediatorBase {
  public:
    static constexpr const char* NAME = "FightSceneMediator";

    explicit MdiFightScene(std::shared_ptr<panel::fightNew::UIFightScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fightNew::UIFightScene> panel_;
};

}  // namespace me::view::mediator::fight
