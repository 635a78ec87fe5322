/*
 * Connects the turntable window with CmdPanelZhuanPan. Draw, purchase and close callbacks are
 * mapped to command types and sent on; a draw's answer returns as resultCallBack and is unpacked
 * into the panel's callBackFunction, while updateUserInfo refreshes the player part of an open
 * window.
 */
#include "me/view/mediator/huodong/MdiPanelZhuanPan.h"

#include "me/view/mediator/ShowFilled.h"

#include <utility>

#include "me/controller/command/constant/ConstCmdPanelZhuanPan.h"
#include "me/events/huodong/EventPanelZhuanPan.h"
#include "me/view/panel/huodong/UIPanelZhuanPan.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdPanelZhuanPan;
using E = me::events::huodong::EventPanelZhuanPan;
using me::view::panel::huodong::UIPanelZhuanPan;

MdiPanelZhuanPan::MdiPanelZhuanPan(std::shared_ptr<UIPanelZhuanPan> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPanelZhuanPan::listNotificationInterests() const {
    return {C::CmdPanelZhuanPan_show, C::CmdPanelZhuanPan_hide, C::CmdPanelZhuanPan_close,
            C::CmdPanelZhuanPan_resultCallBack, C::CmdPanelZhuanPan_updateUserInfo};
}

void MdiPanelZhuanPan::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    // Callbacks without a mapping end as nullptr, and the test below then sends nothing.
    const char* type = typeName == E::Choujiang    ? C::CmdPanelZhuanPan_choujiang
                       : typeName == E::GoldBuyBtn ? C::CmdPanelZhuanPan_buyGold
                       : typeName == E::CashBuyBtn ? C::CmdPanelZhuanPan_buyCash
                       : typeName == E::closeBtn   ? C::CmdPanelZhuanPan_close
                       : typeName == E::buyItem    ? C::CmdPanelZhuanPand_buyItem
                                                   : nullptr;
    if (type) sendNotification(C::CmdPanelZhuanPan, paras, type);
}

void MdiPanelZhuanPan::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIPanelZhuanPan& panel = *panel_;
    if (name == C::CmdPanelZhuanPan_show) {
        // The window is handed to the lambda as w, so the lambda captures nothing and adds no
        // further owner of the panel.
        showOpened(panel_, [](UIPanelZhuanPan& w) { w.init(); });
    } else if (name == C::CmdPanelZhuanPan_hide || name == C::CmdPanelZhuanPan_close) {
        // Both hide and close lead here; when the two arrive in turn, the isShown test makes the
        // second do nothing.
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdPanelZhuanPan_resultCallBack) {
        // The body must hold at least three elements, or the result is dropped; extra ones are
        // ignored. The first is passed as it is, the other two as text: a string goes through
        // asString, and a number such as 7 through toString.
        const auto& b = note.getBody();
        if (b.isArray() && b.size() >= 3)
            panel.callBackFunction(b[0], b[1].isString() ? b[1].asString() : b[1].toString(),
                                   b[2].isString() ? b[2].asString() : b[2].toString());
    } else if (name == C::CmdPanelZhuanPan_updateUserInfo) {
        if (panel.isShown()) panel.initShowUserInfo();
    }
}

}  // namespace me::view::mediator::huodong
