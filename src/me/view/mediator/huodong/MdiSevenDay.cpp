/*
 * Routes the carnival window's buttons to ConstCmdSevenDay_ and applies the answers to the window.
 * Several constants serve twice, as the type of the outgoing request and as the name of the
 * returning notification; handleNotification looks at the name alone, so the two uses stay apart.
 */
#include "me/view/mediator/huodong/MdiSevenDay.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdSevenDay.h"
#include "me/events/huodong/EventSevenDay.h"
#include "me/view/panel/huodong/UISeveDay.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdSevenDay;
using E = me::events::huodong::EventSevenDay;
using me::view::panel::huodong::UISeveDay;

MdiSevenDay::MdiSevenDay(std::shared_ptr<UISeveDay> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiSevenDay::listNotificationInterests() const {
    return {C::ConstCmdSevenDay_show,     C::ConstCmdSevenDay_hide,     C::ConstCmdSevenDay_banjiaQG,
            C::ConstCmdSevenDay_logonGet, C::ConstCmdSevenDay_leijiGet, C::ConstCmdSevenDay_OtherGet};
}

void MdiSevenDay::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The close button is sent as the hide type, so the window closes through the same hide
    // notification as any other hide.
    const char* type = typeName == E::close_btn           ? C::ConstCmdSevenDay_hide
                       : typeName == E::qiangou_btn       ? C::ConstCmdSevenDay_banjiaQG
                       : typeName == E::logonGet_btn      ? C::ConstCmdSevenDay_logonGet
                       : typeName == E::leijiGet_btnClick ? C::ConstCmdSevenDay_leijiGet
                       : typeName == E::otherGet_btnClick ? C::ConstCmdSevenDay_OtherGet
                                                          : nullptr;
    if (type) sendNotification(C::ConstCmdSevenDay_, paras, type);
}

void MdiSevenDay::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UISeveDay& panel = *panel_;
    // The final else serves the three claim answers, logonGet, leijiGet and OtherGet, which all
    // refill the window. A name added to listNotificationInterests without its own branch would
    // land there too and cause a refill.
    if (name == C::ConstCmdSevenDay_show)
        panel.init();
    else if (name == C::ConstCmdSevenDay_hide)
        panel.hide();
    else if (name == C::ConstCmdSevenDay_banjiaQG)
        panel.setQianggouVie();
    else
        panel.fillPanel();
}

}  // namespace me::view::mediator::huodong
