#pragma once
// The guild list ("CmdListGuild"): the show fetches page one and only then registers the
// mediator; page turns, the return to page one and searches answer with the page to show; apply
// and join at once; founding closes the list first, the ranking opens above it.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::guild {

class CmdListGuild : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    // Fetches the page and sends it under the type (or straight as the show).
    static void fetch(std::int32_t page, const std::string& type);
    static void search(const std::string& text);
};

}  // namespace me::controller::command::guild
