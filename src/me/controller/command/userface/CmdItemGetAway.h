#pragma once
// The where-to-get dialog ("CmdItemGetAway"): show registers the mediator and passes [item id, close
// callback] on; hide hides it and removes the mediator; a source tap opens that source's screen and
// then closes the dialog.

#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdItemGetAway : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // Opens the screen of a source name for the item; unknown names open nothing.
    static void openSource(const std::string& source, const std::string& itemId);
};

}  // namespace me::controller::command::userface
