/*
 * Opens, redraws and hides the sign-in panel, forwards its buttons as CmdSignIn requests, and
 * hands out the reward once a sign-in is confirmed. CmdSignIn_qiandao is used in both directions:
 * as the type of the request a click sends, and as the name of the notification that credits the
 * reward. The click itself credits nothing. Both the normal and the make-up sign-in take their
 * item from the panel and end in credit.
 */
#include "me/view/mediator/qiandao/MdiSignIn.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdSignIn.h"
#include "me/events/qiandao/EventSignIn.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/qiandao/UIGetSigninReward.h"
#include "me/view/panel/qiandao/UISignIn.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::qiandao {

using C = me::controller::command::constant::ConstCmdSignIn;
using E = me::events::qiandao::EventSignIn;
using me::view::panel::qiandao::UIGetSigninReward;
using me::view::panel::qiandao::UISignIn;

namespace {
// The day's reward is the player's as soon as the server took the sign-in; the popup only shows it.
void credit(const std::shared_ptr<const me::model::vo::map::Model_Gameitem>& item) {
    // The panel may have no item for the day; then nothing is stored and no popup appears.
    if (!item) return;
    me::model::proxy::UserProxy::getInstance().putGameItemInStore(item);
    // The item is stored before the popup opens, so the reward does not depend on the popup's
    // callback, which only plays the collecting effect. The callback captures the shared pointer
    // by value to keep the item alive until then.
    UIGetSigninReward::show(item, [item] { me::module::map::effect::RewardCollect::showItem(*item); });
}
}  // namespace

MdiSignIn::MdiSignIn(std::shared_ptr<UISignIn> panel) : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiSignIn::listNotificationInterests() const {
    return {C::CmdSignIn_show, C::CmdSignIn_hide, C::CmdSignIn_qiandao, C::CmdSignIn_refresh,
            C::CmdSignIn_confirmRetroactive};
}

void MdiSignIn::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::qiandao_btn)
        sendNotification(C::CmdSignIn, paras, C::CmdSignIn_qiandao);
    else if (typeName == E::buqian_btn)
        sendNotification(C::CmdSignIn, paras, C::CmdSignIn_buqian);
    else if (typeName == E::close_btn)
        sendNotification(C::CmdSignIn, paras, C::CmdSignIn_close);
    else if (typeName == E::lackCash)
        sendNotification(C::CmdSignIn, paras, C::CmdSignIn_lackCash);
}

void MdiSignIn::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UISignIn& panel = *panel_;
    if (name == C::CmdSignIn_show) {
        const std::weak_ptr<UISignIn> weak = panel_;
        // An open panel is filled immediately. A closed one gets a showCallback for it, held
        // weakly since the panel stores the callback, and set before show is called.
        if (panel.isShown())
            panel.fillPanel();
        else
            panel.showCallback = [weak] {
                if (auto p = weak.lock()) p->fillPanel();
            };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdSignIn_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdSignIn_refresh) {
        panel.refreshView();
    } else if (name == C::CmdSignIn_qiandao) {
        // The item comes from the panel's own state, not from the notification's body, and the
        // panel need not be visible.
        credit(panel.getSignInGameItem());
    } else if (name == C::CmdSignIn_confirmRetroactive) {
        credit(panel.getRetroactiveGameItem());
    }
}

}  // namespace me::view::mediator::qiandao
