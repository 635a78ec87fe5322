/*
 * Closes the alchemist level-up popup, and on the local server also opens it for a debug request.
 * The opening goes straight to the panel, while the closing is a notification followed by the
 * mediator's removal.
 */
#include "me/controller/command/danyao/CmdDanyaoLeveup.h"

#include "AppConfig.h"
#include "me/controller/command/constant/ConstCmdDanyaoLeveup.h"
#include "me/view/mediator/danyao/MdiDanyaoLeveup.h"
#include "me/view/panel/danyao/UIDanyaoLeveup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::danyao {

using C = constant::ConstCmdDanyaoLeveup;

void CmdDanyaoLeveup::execute(const platform::mvc::Notification& note) {
    // Scripts reach the popup without a bag card, against the development server only.
    if (note.getType() == kDebugShow && AppConfig::SvrFlag == AppConfig::SvrLocal) {
        const auto& b = note.getBody();
        if (b.isArray() && b.size() > 0)
            me::view::panel::danyao::UIDanyaoLeveup::getInstance()->ShowPanl(
                static_cast<std::int32_t>(b[0].toInt()));
        return;
    }
    // On any other server the debug type falls through to this test and is dropped like an unknown
    // type.
    if (note.getType() != C::ConstDanyaoLeveup_hide) return;
    sendNotification(note.withName(C::ConstDanyaoLeveup_hide));
    if (auto* f = facade()) f->removeMediator(me::view::mediator::danyao::MdiDanyaoLeveup::NAME);
}

}  // namespace me::controller::command::danyao
