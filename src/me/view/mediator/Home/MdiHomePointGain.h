#pragma once
// The mediator of the homeland point-gain guide: relays close and go as CmdHomePointGain actions; fills and
// shows the guide on show, hides it on hide and close.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::Home {
class UIPanelHomePointGain;
}

namespace me::view::mediator::Home {

class MdiHomePointGain : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiHomePointGain";

    explicit MdiHomePointGain(std::shared_ptr<panel::Home::UIPanelHomePointGain> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::Home::UIPanelHomePointGain> panel_;
};

}  // namespace me::view::mediator::Home
