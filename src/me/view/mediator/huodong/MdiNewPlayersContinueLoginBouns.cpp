/*
 * Passes messages between the login gift window and its command. A claim or close leaves as
 * NewPlayersContinueLoginBounsCommand, with the action in the type and the callback's arguments as
 * the body, while show and hide notifications come back and act on the panel. The application's
 * resize notification is handled here too and runs the panel's afterShow.
 */
#include "me/view/mediator/huodong/MdiNewPlayersContinueLoginBouns.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdNewPlayersContinueLoginBouns.h"
#include "me/events/huodong/EventNewPlayersContinueLoginBouns.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/huodong/UIPanelNewPlayersContinueLoginBouns.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdNewPlayersContinueLoginBouns;
using E = me::events::huodong::EventNewPlayersContinueLoginBouns;
using me::view::panel::huodong::UIPanelNewPlayersContinueLoginBouns;

MdiNewPlayersContinueLoginBouns::MdiNewPlayersContinueLoginBouns(
    std::shared_ptr<UIPanelNewPlayersContinueLoginBouns> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

// handleNotification receives the names listed here, so a new branch there needs its name added
// here as well.
std::vector<std::string> MdiNewPlayersContinueLoginBouns::listNotificationInterests() const {
    return {C::NewPlayersContinueLoginBounsCommand_show, C::NewPlayersContinueLoginBounsCommand_hide,
            C::NewPlayersContinueLoginBounsCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiNewPlayersContinueLoginBouns::viewComponentCallback(const std::string& typeName,
                                                            const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // A callback that matches neither name is logged but sends nothing.
    if (typeName == E::get_Btn)
        sendNotification(C::NewPlayersContinueLoginBounsCommand, paras,
                         C::NewPlayersContinueLoginBounsCommand_getbouns);
    else if (typeName == E::close)
        sendNotification(C::NewPlayersContinueLoginBounsCommand, paras,
                         C::NewPlayersContinueLoginBounsCommand_close);
}

void MdiNewPlayersContinueLoginBouns::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    // The reference is taken before the name is tested, so panel_ must be non-null for every
    // notification, not just for those that use it.
    UIPanelNewPlayersContinueLoginBouns& panel = *panel_;
    if (name == C::NewPlayersContinueLoginBounsCommand_show) {
        showFilled(panel_);
    } else if (name == C::NewPlayersContinueLoginBounsCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        // No isShown test guards this call, so afterShow must cope with a hidden panel.
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::huodong
