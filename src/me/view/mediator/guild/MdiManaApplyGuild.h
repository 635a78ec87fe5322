#pragma once
// The applications screen's mediator: shows the panel with the pending applications, refills it
// after each decision and turns its taps into "CmdManaApplyGuild" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIManaApplyGuild;
}

namespace me::view::mediator::guild {

class MdiManaApplyGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiManaApplyGuild";

    explicit MdiManaApplyGuild(std::shared_ptr<panel::guild::UIManaApplyGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIManaApplyGuild> panel_;
};

}  // namespace me::view::mediator::guild
