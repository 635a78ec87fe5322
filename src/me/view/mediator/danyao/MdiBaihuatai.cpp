/*
 * Opens, refills and hides the flower platform panel, and translates its callbacks into command
 * types. Closing is a round trip: the button's callback sends hide as the type of a ConstBaihuatai
 * notification, while handleNotification acts on a notification that has hide as its name.
 */
#include "me/view/mediator/danyao/MdiBaihuatai.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdBaihuatai.h"
#include "me/events/danyao/EventBaihuatai.h"
#include "me/view/panel/danyao/UIBaihuatai.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::danyao {

using C = me::controller::command::constant::ConstCmdBaihuatai;
using me::events::danyao::EventBaihuatai;

// The base takes its copy before the member takes the original, since bases are initialised first.
MdiBaihuatai::MdiBaihuatai(std::shared_ptr<panel::danyao::UIBaihuatai> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiBaihuatai::listNotificationInterests() const {
    return {C::ConstBaihuatai_show, C::ConstBaihuatai_hide, C::ConstBaihuatai_JiaoguanEnd};
}

void MdiBaihuatai::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstBaihuatai_show) {
        panel_->openPanel();
    } else if (name == C::ConstBaihuatai_hide) {
        using me::view::panel::novice::UITriggerGuide;
        // Called before the shown check, so the guide is told of the hide even if the panel is
        // already closed.
        UITriggerGuide::continueAt(UITriggerGuide::LotuspondStepEnd);
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::ConstBaihuatai_JiaoguanEnd) {
        panel_->fillPanel();
    }
}

void MdiBaihuatai::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto* f = platform::mvc::Facade::current();
    if (!f) return;
    // Built on the first call and kept for later ones. A new panel callback needs a row here, or
    // it is logged and goes no further.
    static const std::pair<const char*, const char*> kTypes[] = {
        {EventBaihuatai::Close_btn, C::ConstBaihuatai_hide},
        {EventBaihuatai::JiaoguanBtn_Click, C::ConstBaihuatai_jiaoguanClick},
        {EventBaihuatai::Box_Click, C::ConstBaihuatai_infoboxClick},
    };
    // Comparing a std::string with a const char* compares the text, not the pointer. The arguments
    // are forwarded as they came, so the command has to read the panel's own layout.
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) f->sendNotification(C::ConstBaihuatai, paras, type);
}

}  // namespace me::view::mediator::danyao
