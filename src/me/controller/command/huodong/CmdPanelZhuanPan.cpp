/*
 * Routes turntable requests by notification type: panel events are re-sent with the type as their
 * name, purchases go to the user proxy or the shop, and a draw goes to the activity proxy. A draw
 * passes the time window check first and is then requested with the ticket choice read from the
 * panel. The reply callback takes the tickets, stores the prizes and sends the result on, in that
 * order. It works from captured copies and the singletons, so it needs nothing from the command
 * object that started it.
 */
#include "me/controller/command/huodong/CmdPanelZhuanPan.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/constant/ConstCmdPanelZhuanPan.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/huodong/MdiPanelZhuanPan.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/UIPanelZhuanPan.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdPanelZhuanPan;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::view::panel::huodong::UIPanelZhuanPan;
using platform::data::Value;

namespace {
// Ids and option names may arrive as strings or as other values; both end up as text, so they can
// be compared and used as lookup keys in the same way.
std::string text(const Value& v) {
    return v.isString() ? v.asString() : v.toString();
}
}  // namespace

void CmdPanelZhuanPan::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::huodong::MdiPanelZhuanPan;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::CmdPanelZhuanPan_show) {
        auto* f = facade();
        // Registration comes before the show below so that the mediator is in place when it goes
        // out. The check keeps a second show from registering another one.
        if (f && !f->hasMediator(MdiPanelZhuanPan::NAME))
            f->registerMediator(std::make_shared<MdiPanelZhuanPan>(UIPanelZhuanPan::getInstance()));
        sendNotification(note.withName(C::CmdPanelZhuanPan_show));
    } else if (type == C::CmdPanelZhuanPan_hide) {
        // Hide is sent while the mediator is still registered; with the two steps swapped, the
        // mediator would be gone before it could hear it.
        sendNotification(note.withName(C::CmdPanelZhuanPan_hide));
        if (auto* f = facade()) f->removeMediator(MdiPanelZhuanPan::NAME);
    } else if (type == C::CmdPanelZhuanPan_close) {
        sendNotification(note.withName(C::CmdPanelZhuanPan_close));
    } else if (type == C::CmdPanelZhuanPan_choujiang) {
        draw(body);
    } else if (type == C::CmdPanelZhuanPand_buyItem) {
        UserProxy::getInstance().buyActicveItemVerymuch(
            static_cast<std::int32_t>(ConfigText::toInt(body[0])));
    } else if (type == C::CmdPanelZhuanPan_buyGold || type == C::CmdPanelZhuanPan_buyCash) {
        // Both purchases open the same shop section and differ only in the second element: "g" for
        // buyGold, "c" for buyCash.
        sendNotification("ShopPanelCommand",
                         Value::array({Value(me::constant::ConstMainTypeShop::Treasure),
                                       Value(type == C::CmdPanelZhuanPan_buyGold ? "g" : "c")}),
                         "ShopPanelCommand_back");
    } else if (type == C::CmdPanelZhuanPan_updateUserInfo) {
        sendNotification(note.withName(C::CmdPanelZhuanPan_updateUserInfo));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdPanelZhuanPan::draw(const Value& body) {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    const auto& user = UserProxy::getInstance().user();
    // An empty refusal means the draw may go on. With no user loaded, the time handed to the check
    // is 0.
    const std::string refusal = CmdPanelChouJiang::windowRefusal(
        user ? user->getNowServerTime() : 0, params.Active_ZhuanPan_Start_TS, params.Active_ZhuanPan_End_TS);
    if (!refusal.empty()) {
        // The panel is hidden from the popup's callback, not here, and draw returns without
        // sending a request or touching the store.
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(refusal, [](const std::string&) {
            me::ApplicationFacade::getInstance().sendNotification(C::CmdPanelZhuanPan, Value::array(),
                                                                  C::CmdPanelZhuanPan_hide);
        });
        return;
    }
    // The body holds the kind, the size and the ticket count, in that order.
    const std::string kind = text(body[0]), size = text(body[1]);
    const std::int32_t tickets = static_cast<std::int32_t>(ConfigText::toInt(body[2]));
    const auto& window = UIPanelZhuanPan::getInstance();
    // The choice is read once and captured, so switching the option while the request is under way
    // does not change what the reply takes. "chuji" reads the first switch, and any other kind the
    // second.
    const bool useTickets = kind == "chuji" ? window->isUseTool1 : window->isUseTool2;
    me::model::proxy::ActivityProxy::getInstance().getlottert5(
        kind, size, useTickets, [kind, size, tickets, useTickets](const Value& result) {
            // An empty reply ends here: no ticket is taken, no prize is stored and no result is
            // sent.
            if (result.isNull() || result.isUndefined()) return;
            auto& users = UserProxy::getInstance();
            if (useTickets) {
                // For "chuji" with a count of 10, ten of 45402 are asked to be removed; any other
                // kind removes one 45403. If the store holds no such item, the removal is skipped
                // and the prizes are still given.
                const std::string ticket = kind == "chuji" ? "45402" : "45403";
                if (auto stone = users.map->getStoreStoneMapItemById(ticket))
                    users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone,
                                               kind == "chuji" ? tickets : 1);
            }
            // The prizes are the player's from this reply on; the spin and the list only show them.
            const Value& ids = result.isObject() ? result["itemArr"] : Value::undefined();
            // A reply without an itemArr list adds nothing, and an id unknown to the catalog is
            // skipped; the result is sent in either case.
            if (ids.isArray())
                for (const auto& id : ids.asArray())
                    if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(text(id)))
                        users.putGameItemInStore(item);
            // Sent last, so listeners that look at the store already find it without the tickets
            // and with the prizes. Kind and size travel along because the listener has only this
            // body to tell which draw it belongs to.
            me::ApplicationFacade::getInstance().sendNotification(
                C::CmdPanelZhuanPan_resultCallBack, Value::array({result, Value(kind), Value(size)}));
        });
}

}  // namespace me::controller::command::huodong
