#pragma once
// The mediator of the homeland panel: relays its buttons as CmdHome actions; on show (re)fills the panel and
// shows it modally on the panel layer, on hide and close hides it.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::Home {
class UIPanelHome;
}

namespace me::view::mediator::Home {

class MdiHome : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiHome";

    explicit MdiHome(std::shared_ptr<panel::Home::UIPanelHome> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::Home::UIPanelHome> panel_;
};

}  // namespace me::view::mediator::Home
