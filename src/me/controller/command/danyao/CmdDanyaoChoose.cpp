/*
 * Opens and closes the formula chooser and carries a picked formula to the furnace. A pick runs in
 * a fixed order: the furnace gets the formula, the chooser closes, and then the novice guide may
 * move on. The mediator is registered before a show is sent and removed after a hide is sent, so
 * it can receive both.
 */
#include "me/controller/command/danyao/CmdDanyaoChoose.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdDanyaoChoose.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/view/mediator/danyao/MdiDanyaoChoose.h"
#include "me/view/panel/danyao/UIDanyaoChoose.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::danyao {

using C = constant::ConstCmdDanyaoChoose;
using me::view::mediator::danyao::MdiDanyaoChoose;

void CmdDanyaoChoose::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const std::string& type = note.getType();
    if (type == C::ConstDanyaoChoose_show) {
        if (!f->hasMediator(MdiDanyaoChoose::NAME))
            f->registerMediator(
                std::make_shared<MdiDanyaoChoose>(me::view::panel::danyao::UIDanyaoChoose::getInstance()));
        sendNotification(note.withName(C::ConstDanyaoChoose_show));
    } else if (type == C::ConstDanyaoChoose_hide) {
        sendNotification(note.withName(C::ConstDanyaoChoose_hide));
        f->removeMediator(MdiDanyaoChoose::NAME);
    } else if (type == C::ConstDanyaoChoose_end) {
        // A body without a formula record sends nothing to the furnace and cannot advance the
        // guide, but the chooser still closes.
        const auto formula = note.bodyAs<me::model::vo::DanyaoFangInfo>();
        if (formula) f->sendNotification("ConstDanfurnace", formula, "ConstDanfurnace_ChooseEnd");
        sendNotification(note.withName(C::ConstDanyaoChoose_hide));
        f->removeMediator(MdiDanyaoChoose::NAME);
        using me::view::panel::novice::UITriggerGuide;
        // The guide moves on when the pick is the formula it waits for and it stands at exactly
        // this step. Another formula, or another step, leaves it where it is.
        if (formula && formula->id == UITriggerGuide::SoilMedicineID && UITriggerGuide::isOpenNovice &&
            UITriggerGuide::num == UITriggerGuide::BlastfurnaceStep4)
            UITriggerGuide::continuePlay();
    }
}

}  // namespace me::controller::command::danyao
