#pragma once
// The mediator of the homeland rank panel: relays its presses as CmdHomeRank actions; fills the panel on show
// and on each tab's reply, puts a failed tab back and re-applies the worship rule after a worship.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::Home {
class UIPanelHomeRank;
}

namespace me::view::mediator::Home {

class MdiHomeRank : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiHomeRank";

    explicit MdiHomeRank(std::shared_ptr<panel::Home::UIPanelHomeRank> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::Home::UIPanelHomeRank> panel_;
};

}  // namespace me::view::mediator::Home
