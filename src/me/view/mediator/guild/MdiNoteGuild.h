#pragma once
// The message board's mediator: shows the panel filled with the board, refills it after the
// player's post, and turns its taps into "CmdNoteGuild" requests. The command removes it when the
// board hides.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UINoteGuild;
}

namespace me::view::mediator::guild {

class MdiNoteGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiNoteGuild";

    explicit MdiNoteGuild(std::shared_ptr<panel::guild::UINoteGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UINoteGuild> panel_;
};

}  // namespace me::view::mediator::guild
