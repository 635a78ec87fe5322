#pragma once
// The guild list's mediator: shows and fills the panel, refills it with each page or search
// result (the return button enabled after a turn or a search, disabled after a return), marks the
// guild applied to, empties the search input, and turns the panel's taps into "CmdListGuild"
// requests (a row's request carries the row's guild).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIListGuild;
}

namespace me::view::mediator::guild {

class MdiListGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiListGuild";

    explicit MdiListGuild(std::shared_ptr<panel::guild::UIListGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIListGuild> panel_;
};

}  // namespace me::view::mediator::guild
