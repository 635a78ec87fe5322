#pragma once
// The guild hall's mediator: shows the panel filled with the opening's guild, refills it, and
// hands the member list, the journal and the pending count to it while it is shown (a reply
// after the hall closed is dropped); the panel's requests carry the hall's guild.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIHallGuild;
}

namespace me::view::mediator::guild {

class MdiHallGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiHallGuild";

    explicit MdiHallGuild(std::shared_ptr<panel::guild::UIHallGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIHallGuild> panel_;
};

}  // namespace me::view::mediator::guild
