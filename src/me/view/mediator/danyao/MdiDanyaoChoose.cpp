/*
 * Shows the formula chooser, keeps the novice guide in step with it, and sends out the formula the
 * player picked. The pick starts as an id from the panel and is resolved through DanMedicineProxy,
 * so listeners receive the formula object and not the id. Guide progress is static state of
 * UITriggerGuide, read and changed during a show.
 */
#include "me/view/mediator/danyao/MdiDanyaoChoose.h"

#include <algorithm>

#include "App.h"
#include "me/controller/command/constant/ConstCmdDanyaoChoose.h"
#include "me/events/danyao/EventDanyaoChoose.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/view/panel/danyao/UIDanyaoChoose.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::danyao {

using C = me::controller::command::constant::ConstCmdDanyaoChoose;
using me::events::danyao::EventDanyaoChoose;

MdiDanyaoChoose::MdiDanyaoChoose(std::shared_ptr<panel::danyao::UIDanyaoChoose> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiDanyaoChoose::listNotificationInterests() const {
    return {C::ConstDanyaoChoose_show, C::ConstDanyaoChoose_hide};
}

void MdiDanyaoChoose::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstDanyaoChoose_show) {
        using me::view::panel::novice::UITriggerGuide;
        // The order matters: the step test further down must see the guide as this call and
        // showChooser leave it, and arrGuide is read only after the chooser has been shown.
        UITriggerGuide::continueAt(UITriggerGuide::BlastfurnaceStep3);
        panel_->showChooser();
        // The guide's pick needs its formula among the level-1 group; without it the guide ends.
        if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::BlastfurnaceStep4) {
            const auto& group = panel_->arrGuide;
            // Null entries are skipped. A list of a null and the SoilMedicineID formula counts as
            // held; an empty or absent list does not, and stops the guide.
            const bool held = group && std::any_of(group->begin(), group->end(), [](const auto& f) {
                                  return f && f->id == UITriggerGuide::SoilMedicineID;
                              });
            if (!held) UITriggerGuide::stop();
        }
    } else if (name == C::ConstDanyaoChoose_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

void MdiDanyaoChoose::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto* f = platform::mvc::Facade::current();
    if (!f) return;
    // Close forwards the panel's arguments untouched, while a pick replaces them with the formula
    // found.
    if (typeName == EventDanyaoChoose::Close_btn) {
        f->sendNotification(C::ConstDanyaoChoose, paras, C::ConstDanyaoChoose_hide);
    } else if (typeName == EventDanyaoChoose::HasChoose_Click) {
        const auto& formulas = me::model::proxy::DanMedicineProxy::getInstance().danyaoFormula();
        // Formulas are keyed by text, so the id is converted with toString first. Missing
        // arguments yield end() of the same map, which lets one test cover both no id and an
        // unknown id.
        const auto it =
            paras.isArray() && paras.size() > 0 ? formulas.find(paras[0].toString()) : formulas.end();
        // An id that is not found sends nothing, leaving the chooser open for another pick.
        if (it != formulas.end())
            f->sendNotification(C::ConstDanyaoChoose, it->second, C::ConstDanyaoChoose_end);
    }
}

}  // namespace me::view::mediator::danyao
