/*
 * Connects the furnace panel with its command in both directions. Callbacks are looked up in a
 * table and sent as types of ConstDanfurnace; results return as separately named notifications,
 * each passed to one panel method. Hiding also informs the static novice guide.
 */
#include "me/view/mediator/danyao/MdiDanfurnace.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdDanfurnace.h"
#include "me/events/danyao/EventDanfurnace.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/view/panel/danyao/UIDanfurnace.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::danyao {

using C = me::controller::command::constant::ConstCmdDanfurnace;
using me::events::danyao::EventDanfurnace;

MdiDanfurnace::MdiDanfurnace(std::shared_ptr<panel::danyao::UIDanfurnace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

// Choosing and refining have their own End names for the result, but repair uses Xiufu both as the
// request type below and as the name of its reply, so the two differ only by where the constant
// stands in the notification.
std::vector<std::string> MdiDanfurnace::listNotificationInterests() const {
    return {C::ConstDanfurnace_show, C::ConstDanfurnace_hide, C::ConstDanfurnace_ChooseEnd,
            C::ConstDanfurnace_LianzhiEnd, C::ConstDanfurnace_Xiufu};
}

void MdiDanfurnace::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstDanfurnace_show) {
        panel_->openPanel();
    } else if (name == C::ConstDanfurnace_hide) {
        using me::view::panel::novice::UITriggerGuide;
        // Runs on each hide, shown or not, and before the panel goes away.
        UITriggerGuide::continueAt(UITriggerGuide::BlastfurnaceStepEnd);
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::ConstDanfurnace_ChooseEnd) {
        // The chosen formula arrives as a typed object, whereas the refine and repair branches
        // pass the raw body on, leaving its layout to the panel.
        panel_->updateIcon(note.bodyAs<me::model::vo::DanyaoFangInfo>());
    } else if (name == C::ConstDanfurnace_LianzhiEnd) {
        panel_->fillPanel(note.getBody());
    } else if (name == C::ConstDanfurnace_Xiufu) {
        panel_->updateNajiu(note.getBody());
    }
}

void MdiDanfurnace::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto* f = platform::mvc::Facade::current();
    if (!f) return;
    // Each row pairs a panel callback with the type sent for it; for example, lianzhiBtn goes out
    // as ConstDanfurnace_Lianzhi with the panel's arguments unchanged. A name found in no row
    // sends nothing.
    static const std::pair<const char*, const char*> kTypes[] = {
        {EventDanfurnace::Close_btn, C::ConstDanfurnace_hide},
        {EventDanfurnace::Choose_btn, C::ConstDanfurnace_ChooseId},
        {EventDanfurnace::lianzhiBtn, C::ConstDanfurnace_Lianzhi},
        {EventDanfurnace::xiufuBtn, C::ConstDanfurnace_Xiufu},
        {EventDanfurnace::listClick, C::ConstDanfurnace_ListClick},
    };
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) f->sendNotification(C::ConstDanfurnace, paras, type);
}

}  // namespace me::view::mediator::danyao
