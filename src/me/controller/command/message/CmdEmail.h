#pragma once
// Every request about the mail box ("EmailCommand"): show (registers the mediator over the one
// window), close and hide, taking a mail's attachment (credited only once the server has given
// it, then the popup and the refreshed lists), accepting a friend message (its gift credited once
// the server has accepted it) and the counter-raid. A fresh instance runs each notification.

#include <functional>

#include "me/model/vo/EmailInfoVo.h"
#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command::message {

class CmdEmail : public platform::mvc::Command {
  public:
    // Development only (the local server): the mail box with the login's friend messages, whose
    // help tab the HUD's empty list never fills.
    static constexpr const char* EmailCommand_devMessages = "EmailCommand_devMessages";

    struct Links {
        // InteractProxy.checkIsMeetSneakQequirements(report, no level test): may the player raid
        // the raider now; a refusal has shown its own prompt.
        std::function<bool(const platform::data::Value& report)> checkSneak;
    };
    static Links& links();

    void execute(const platform::mvc::Notification& note) override;

    // Credits the attachment of a mail the server has given: items (fly-in, then the store),
    // yuanbao, diamonds or a resource bundle, by the mail's kind.
    static void creditAttachment(const me::model::vo::EmailInfoVo& mail);
    // What follows the server's giving of a mail (already out of the player's list): the credit,
    // the popup, and the box, the left face and the operation bar told. Body of the box's
    // notification: the mail's id.
    static void giftTaken(const me::model::vo::EmailInfoVo& mail);

  private:
    void takeGift(const platform::data::Value& body);
    void accept(const platform::data::Value& body);
    void sneak(const platform::data::Value& body);
};

}  // namespace me::controller::command::message
