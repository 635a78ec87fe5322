#pragma once
// The game help's mediator: shows the help on its first page and turns its close button into
// "GameHelpCommand" / "GameHelpCommand_close". The command removes it at the hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::message {
class UIGameHelp;
}

namespace me::view::mediator::message {

class MdiGameHelp : public MediatorBase {
  public:
    static constexpr const char* NAME = "GameHelpMediator";

    explicit MdiGameHelp(std::shared_ptr<panel::message::UIGameHelp> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::message::UIGameHelp> panel_;
};

}  // namespace me::view::mediator::message
