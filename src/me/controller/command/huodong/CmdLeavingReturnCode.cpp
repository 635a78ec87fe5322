/*
 * Runs the return-code window and the saving of its code. execute first offers each notification
 * to PanelSteps, which is given the show, hide and close types, and handles the rest itself. A
 * send passes through refusalOf, and a refusal ends in an alert with no request made. The reply
 * handler writes the code into the player record and then sends a sendCallback notification to
 * this same command, which passes it on under that type's name.
 */
#include "me/controller/command/huodong/CmdLeavingReturnCode.h"

#include <cstddef>

#include "App.h"
#include "me/controller/command/constant/ConstCmdLeavingReturnCode.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/huodong/MdiLeavingReturnCode.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/huodong/UILeavingReturnCode.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdLeavingReturnCode;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using platform::data::Value;

namespace {

// UTF-8 text measured in 16-bit units: a character past the basic plane takes two.
std::size_t utf16Length(const std::string& s) {
    std::size_t n = 0;
    for (const unsigned char c : s) {
        // Continuation bytes add nothing, so a character is counted once, at its lead byte. A
        // three-byte Chinese character adds 1; a lead byte of 0xF0 or more opens a four-byte
        // character and adds 2.
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace

std::string CmdLeavingReturnCode::refusalOf(bool mayYet, const Value& code) {
    // The right is tested before the text, so a player without it gets that message whatever was
    // typed.
    if (!mayYet) return kNoRight;
    if (!code.isString() || code.asString().empty()) return kEmpty;
    const std::size_t n = utf16Length(code.asString());
    // Both ends are allowed. Two Chinese characters are six bytes but 2 units and are refused,
    // while two four-byte characters make 4 units and pass.
    if (n < 3 || n > 8) return kBadLength;
    return "";
}

void CmdLeavingReturnCode::execute(const platform::mvc::Notification& note) {
    static constexpr fight::PanelSteps steps{C::LeavingReturnCodeCommand, C::LeavingReturnCodeCommand_show,
                                             C::LeavingReturnCodeCommand_hide,
                                             C::LeavingReturnCodeCommand_close};
    if (steps.run<me::view::mediator::huodong::MdiLeavingReturnCode,
                  me::view::panel::huodong::UILeavingReturnCode>(facade(), note))
        return;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::LeavingReturnCodeCommand_send) {
        const Value code = body.isArray() && body.size() > 0 ? body[0] : Value();
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        if (const std::string refusal = refusalOf(user->IsPrivilegeSetPassword(), code); !refusal.empty())
            return void(UIInfoMsgAlert::show(refusal));
        // Past refusalOf the value is known to be a non-empty string. The handler keeps its own
        // copy of the text and does not capture this command, so it needs neither the command nor
        // the notification when the reply comes.
        const std::string text = code.asString();
        me::model::proxy::ActivityProxy::getInstance().sendLeavingReturnCode(text, [text](const Value&) {
            UIInfoMsgAlert::show(kSaved);
            me::model::proxy::UserProxy::getInstance().user()->returncode = Value(text);
            if (auto* hub = platform::mvc::Facade::current())
                hub->sendNotification(C::LeavingReturnCodeCommand, Value::array({Value(text)}),
                                      C::LeavingReturnCodeCommand_sendCallback);
        });
    } else if (type == C::LeavingReturnCodeCommand_sendCallback) {
        sendNotification(note.withName(C::LeavingReturnCodeCommand_sendCallback));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::huodong
