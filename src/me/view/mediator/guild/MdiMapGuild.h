#pragma once
// The guild hub's mediator: shows and fills the panel with the guild, rewrites the resource
// counters whenever the player record changes while the hub is shown, and turns the panel's
// taps into requests that carry the hub's guild (the hall and the message board straight to
// their own commands).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIMapGuild;
}

namespace me::view::mediator::guild {

class MdiMapGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiMapGuild";

    explicit MdiMapGuild(std::shared_ptr<panel::guild::UIMapGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIMapGuild> panel_;
};

}  // namespace me::view::mediator::guild
