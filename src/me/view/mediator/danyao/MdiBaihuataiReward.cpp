/*
 * Hands the reward panel the number of the pool to display and hides it again. Show makes a single
 * call, setlisDate, and the panel does the rest; the close button asks for the hide through the
 * facade instead of hiding the panel directly.
 */
#include "me/view/mediator/danyao/MdiBaihuataiReward.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdBaihuataiReward.h"
#include "me/events/danyao/EventBaihuataiReward.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/danyao/UIBaihuataiReward.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::danyao {

using C = me::controller::command::constant::ConstCmdBaihuataiReward;

MdiBaihuataiReward::MdiBaihuataiReward(std::shared_ptr<panel::danyao::UIBaihuataiReward> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiBaihuataiReward::listNotificationInterests() const {
    return {C::ConstBaihuataiReward_show, C::ConstBaihuataiReward_hid};
}

void MdiBaihuataiReward::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstBaihuataiReward_show) {
        const auto& b = note.getBody();
        // The pool number is the first body element, converted by toInt: [3] selects 3. An empty
        // array or a body that is no array selects 1, so a bare show still has a pool to open.
        panel_->setlisDate(b.isArray() && b.size() > 0 ? me::model::vo::ConfigText::toInt(b[0]) : 1);
    } else if (name == C::ConstBaihuataiReward_hid) {
        if (panel_->isShown()) panel_->hide();
    }
}

void MdiBaihuataiReward::viewComponentCallback(const std::string& typeName,
                                               const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Close is the one callback forwarded; others end here after being logged.
    if (typeName != me::events::danyao::EventBaihuataiReward::Close_btn) return;
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::ConstBaihuataiReward, paras, C::ConstBaihuataiReward_hid);
}

}  // namespace me::view::mediator::danyao
