/*
 * Picks an action for the flower platforms by the notification's type. Show and hide go on to the
 * mediator with the type as the new name; watering goes to DanMedicineProxy, whose reply handler
 * calls applyWatering with a copy of the request. applyWatering changes the player's records first
 * and announces the result last, so listeners read the new values.
 */
#include "me/controller/command/danyao/CmdBaihuatai.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdBaihuatai.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/danyao/MdiBaihuatai.h"
#include "me/view/panel/danyao/UIBaihuatai.h"
#include "me/view/panel/userface/UIShowAnyGetItem.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::danyao {

using C = constant::ConstCmdBaihuatai;
using me::model::vo::ConfigText;
using me::view::mediator::danyao::MdiBaihuatai;
using me::view::panel::danyao::UIBaihuatai;
using platform::data::Saturating;
using platform::data::Value;

void CmdBaihuatai::applyWatering(const Value& reply, const Value& body) {
    auto items = std::make_shared<me::view::panel::userface::UIShowAnyGetItem::Items>();
    auto& users = me::model::proxy::UserProxy::getInstance();
    for (const char* list : {"itemArr", "getzumbraArr"}) {
        // A missing list is skipped and the other is still read.
        if (!reply.isObject() || !reply[list].isArray()) continue;
        for (const Value& id : reply[list].asArray()) {
            // An id the catalog lacks has nothing to store or show.
            auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id.toString());
            if (!item) {
                App::log().error("CmdBaihuatai", "no catalog item " + id.toString());
                continue;
            }
            // Store before the move below, which leaves item null. An id listed twice is stored
            // and shown twice.
            users.putGameItemInStore(item);
            items->push_back(std::move(item));
        }
    }
    auto& u = *users.user();
    const std::string platform = body[1].toString();
    // Each kPlatforms entry pairs an id with the Player field that holds its count, so a count of
    // 2 for a matching id adds 2 to that field; an unknown id changes none.
    for (const auto& p : UIBaihuatai::kPlatforms)
        if (platform == p.id) u.*p.count = Saturating::add(u.*p.count, ConfigText::toInt(body[2]));
    // The price the button showed, sent with the call.
    users.changeUserInfo("g", -static_cast<double>(ConfigText::toInt(body[3])));
    // This method is static and has no command's facade() to use, so it asks for the current one.
    if (auto* f = platform::mvc::Facade::current()) {
        f->sendNotification("CmdShowanyGetItem", items, "ShowanyGetItemCommand_show");
        f->sendNotification(C::ConstBaihuatai_JiaoguanEnd);
    }
}

void CmdBaihuatai::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const std::string& type = note.getType();
    const Value& b = note.getBody();
    if (type == C::ConstBaihuatai_show) {
        if (!f->hasMediator(MdiBaihuatai::NAME))
            f->registerMediator(std::make_shared<MdiBaihuatai>(UIBaihuatai::getInstance()));
        sendNotification(note.withName(C::ConstBaihuatai_show));
    } else if (type == C::ConstBaihuatai_hide) {
        // Pass hide on before removing the mediator, or it would no longer be there to hear it.
        sendNotification(note.withName(C::ConstBaihuatai_hide));
        f->removeMediator(MdiBaihuatai::NAME);
    } else if (type == C::ConstBaihuatai_jiaoguanClick) {
        if (!b.isArray() || b.size() < 4) return;
        // The reply handler may run after this note is gone, so it keeps its own copy.
        const Value body = b.clone();
        me::model::proxy::DanMedicineProxy::getInstance().wateringReward(
            b[0].toString(), b[1].toString(), b[2].toString(), ConfigText::toInt(b[3]),
            [body](const Value& reply) { applyWatering(reply, body); });
    } else if (type == C::ConstBaihuatai_infoboxClick) {
        f->sendNotification("ConstBaihuataiReward", b, "ConstBaihuataiReward_show");
    }
}

}  // namespace me::controller::command::danyao
