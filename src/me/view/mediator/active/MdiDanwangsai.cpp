/*
 * Opens and hides the contest window on notifications and sends its presses out through the
 * current facade. Opening goes through showOpened, since this window is set up by initPanel with
 * an argument and not by a plain fillPanel. Two of the presses stay with the window's own command,
 * the third goes to another one.
 */
#include "me/view/mediator/active/MdiDanwangsai.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdDanwangsai.h"
#include "me/events/active/EventDanwangsai.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/active/UIDanWangSaiNew.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::active {

using C = me::controller::command::constant::ConstCmdDanwangsai;
using me::events::active::EventDanwangsai;
using me::view::panel::active::UIDanWangSaiNew;

MdiDanwangsai::MdiDanwangsai(std::shared_ptr<UIDanWangSaiNew> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiDanwangsai::listNotificationInterests() const {
    return {C::ConstDangwangsai_show, C::ConstDangwangsai_hide};
}

void MdiDanwangsai::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstDangwangsai_show) {
        // On a visible window initPanel(1) runs at once, so a repeated show puts it back to 1; on
        // a hidden one it runs as the show callback.
        showOpened(panel_, [](UIDanWangSaiNew& p) { p.initPanel(1); });
    } else if (name == C::ConstDangwangsai_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

void MdiDanwangsai::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto* f = platform::mvc::Facade::current();
    // With no current facade there is nobody to send to, and the press is dropped.
    if (!f) return;
    // Close only asks for the hide; the window is hidden when ConstDangwangsai_hide arrives in
    // handleNotification.
    if (typeName == EventDanwangsai::Close_btn)
        f->sendNotification(C::ConstDangwangsai, paras, C::ConstDangwangsai_hide);
    else if (typeName == EventDanwangsai::Danlu_btn)
        f->sendNotification(C::ConstDangwangsai, paras, C::ConstDangwangsai_DanLu);
    else if (typeName == EventDanwangsai::buy_click)
        f->sendNotification("BuildShopPanelCommand", paras, "BuildShopPanelCommand_card_click");
}

}  // namespace me::view::mediator::active
