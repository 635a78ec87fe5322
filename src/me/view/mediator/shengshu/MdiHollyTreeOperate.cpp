/*
 * Connects the holy-tree detail panel to its command. Taps become requests that differ only in
 * their type, while incoming notifications show the panel with a state and an id, hide it, or hand
 * it a newer state. The body layout depends on the notification: show needs two elements, a
 * refresh needs one, and hide reads none.
 */
#include "me/view/mediator/shengshu/MdiHollyTreeOperate.h"

#include <utility>

#include "App.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeOperate.h"
#include "me/events/shengshu/EventHollyTreeOperate.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeOperate.h"

namespace me::view::mediator::shengshu {

using C = me::controller::command::shengshu::ConstCmdHollyTreeOperate;
using E = me::events::shengshu::EventHollyTreeOperate;
using me::view::panel::shengshu::UIPanelHollyTreeOperate;
using platform::data::Value;

MdiHollyTreeOperate::MdiHollyTreeOperate(std::shared_ptr<UIPanelHollyTreeOperate> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHollyTreeOperate::listNotificationInterests() const {
    return {C::HollyTreeOperateCommand_show, C::HollyTreeOperateCommand_hide,
            C::HollyTreeOperateCommand_refresh_CallBack};
}

// The close tap asks for the hide type directly; the panel itself is hidden in handleNotification,
// once hide arrives as a notification name.
void MdiHollyTreeOperate::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn)
        sendNotification(C::HollyTreeOperateCommand, paras, C::HollyTreeOperateCommand_hide);
    else if (typeName == E::confightBtn)
        sendNotification(C::HollyTreeOperateCommand, paras, C::HollyTreeOperateCommand_setfightdragon);
    else if (typeName == E::fight_btn)
        sendNotification(C::HollyTreeOperateCommand, paras, C::HollyTreeOperateCommand_fight);
}

void MdiHollyTreeOperate::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    const Value& body = note.getBody();
    if (name == C::HollyTreeOperateCommand_show) {
        // Show expects [state, id]. A body that is no array or has fewer than two elements leaves
        // the panel as it was, so body[1] below is not read out of range.
        if (!body.isArray() || body.size() < 2) return;
        const Value state = body[0];
        // The id is narrowed to 32 bits here; a body of [state, 3] ends in fillPanelInfo(state,
        // 3).
        const auto id = static_cast<std::int32_t>(body[1].toInt());
        showOpened(panel_, [state, id](UIPanelHollyTreeOperate& p) { p.fillPanelInfo(state, id); });
    } else if (name == C::HollyTreeOperateCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::HollyTreeOperateCommand_refresh_CallBack) {
        // A refresh that comes while the panel is hidden is dropped rather than stored; the next
        // show brings its own state.
        if (panel_->isShown() && body.isArray() && body.size() > 0) panel_->refreshPanelInfo(body[0]);
    }
}

}  // namespace me::view::mediator::shengshu
