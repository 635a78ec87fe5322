/*
 * Runs the ticket lottery: its window, the draw, and the way to more tickets. execute chooses by
 * type, and draw tests the activity's time, the kind of cost and the tickets held before it asks
 * the server. The outcome returns through sendToLottery as a notification to this same command,
 * which forwards lotterCallBack and drawEnded to the window's side. On the draw paths shown here,
 * one of these two is sent, so that the window does not stay waiting.
 */
#include "me/controller/command/huodong/CmdPanelChouJiang.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/constant/ConstCmdPanelChouJiang.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/huodong/MdiPanelChouJiang.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/UIPanelChouJiang.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdPanelChouJiang;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using platform::data::Value;

namespace {
// Goes through the application facade and not through a command instance, so reply and popup
// handlers can use it after the command has ended.
void sendToLottery(const Value& body, const char* type) {
    me::ApplicationFacade::getInstance().sendNotification(C::PanelChouJiangCommand, body, type);
}
}  // namespace

std::string CmdPanelChouJiang::windowRefusal(double now, std::int64_t start, std::int64_t end) {
    // The start belongs to the window and the end does not: with start 100 and end 200, 99 is too
    // early, 100 to 199 may draw, and 200 is over.
    if (now < static_cast<double>(start)) return kNotOpen;
    if (now >= static_cast<double>(end)) return kOver;
    return {};
}

std::int32_t CmdPanelChouJiang::ticketsHeld(const std::string& ticketId) {
    const auto& map = UserProxy::getInstance().map;
    // No map or no such stone in the store both count as 0 tickets held.
    const auto stone = map ? map->getStoreStoneMapItemById(ticketId) : nullptr;
    return stone ? stone->count : 0;
}

void CmdPanelChouJiang::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::huodong::MdiPanelChouJiang;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::PanelChouJiangCommand_show) {
        auto* f = facade();
        // A mediator that is already registered is kept, so repeated shows do not add another.
        if (f && !f->hasMediator(MdiPanelChouJiang::NAME))
            f->registerMediator(std::make_shared<MdiPanelChouJiang>(
                me::view::panel::huodong::UIPanelChouJiang::getInstance()));
        sendNotification(note.withName(C::PanelChouJiangCommand_show));
    } else if (type == C::PanelChouJiangCommand_hide) {
        // Sent before the removal, since a removed mediator would no longer receive it.
        sendNotification(note.withName(C::PanelChouJiangCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiPanelChouJiang::NAME);
    } else if (type == C::PanelChouJiangCommand_close) {
        sendNotification(C::PanelChouJiangCommand, Value::array(), C::PanelChouJiangCommand_hide);
    } else if (type == C::PanelChouJiangCommand_choujiang) {
        draw(static_cast<std::int32_t>(ConfigText::toInt(body[0])),
             static_cast<std::int32_t>(ConfigText::toInt(body[1])));
    } else if (type == C::PanelChouJiangCommand_buyItem) {
        UserProxy::getInstance().buyActicveItemVerymuch(
            static_cast<std::int32_t>(ConfigText::toInt(body[0])));
    } else if (type == C::PanelChouJiangCommand_shop) {
        // A first element of 0 opens the shop's treasure page with "c"; another number, or a body
        // without elements, opens it with "g".
        const bool diamonds = body.isArray() && body.size() > 0 && ConfigText::toInt(body[0]) == 0;
        sendNotification(
            "ShopPanelCommand",
            Value::array({Value(me::constant::ConstMainTypeShop::Treasure), Value(diamonds ? "c" : "g")}),
            "ShopPanelCommand_back");
    } else if (type == C::PanelChouJiangCommand_lotterCallBack) {
        // This and the next two steps change nothing here: they are sent on under their type as
        // name, for those who listen to that name and not to the command's.
        sendNotification(note.withName(C::PanelChouJiangCommand_lotterCallBack));
    } else if (type == C::PanelChouJiangCommand_drawEnded) {
        sendNotification(note.withName(C::PanelChouJiangCommand_drawEnded));
    } else if (type == C::PanelChouJiangCommand_updateUserInfo) {
        sendNotification(note.withName(C::PanelChouJiangCommand_updateUserInfo));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdPanelChouJiang::refuse(const std::string& text) {
    // The draw is ended first, so the window is released even while the popup is still open; the
    // hide waits for the popup's callback.
    sendToLottery(Value::array(), C::PanelChouJiangCommand_drawEnded);
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
        text, [](const std::string&) { sendToLottery(Value::array(), C::PanelChouJiangCommand_hide); });
}

void CmdPanelChouJiang::draw(std::int32_t costKind, std::int32_t count) {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    const auto& user = UserProxy::getInstance().user();
    const std::string refusal =
        windowRefusal(user ? user->getNowServerTime() : 0, params.Lotter_startTs, params.Lotter_endTs);
    if (!refusal.empty()) return refuse(refusal);
    // Kind 0 is refused here. The kind is not sent on: the request below names "t" in any case.
    if (costKind == 0) return refuse(kWrongKind);
    const std::int32_t held = ticketsHeld(kTicket);
    // Needed before the comparison below: with 0 tickets held and a count of 0, "held < count" is
    // false and a draw of nothing would be sent.
    if (count <= 0) return sendToLottery(Value::array(), C::PanelChouJiangCommand_drawEnded);
    if (held < count) {
        sendToLottery(Value::array(), C::PanelChouJiangCommand_drawEnded);
        // Only the shortfall is bought: with 2 tickets held and 5 wanted, 3 are asked for. This
        // path sends no draw request, which is why the window was told that the draw has ended.
        UserProxy::getInstance().buyActiveItem(std::stoi(kTicket), count - held);
        return;
    }
    me::model::proxy::ActivityProxy::getInstance().getlottery3(
        "t", count,
        [count](const Value& result) {
            const Value& ids = result.isObject() ? result["itemArr"] : Value::undefined();
            // Leaves before anything is taken or credited, so a reply without prizes costs no
            // tickets in the local store.
            if (!ids.isArray() || ids.size() == 0)
                return sendToLottery(Value::array(), C::PanelChouJiangCommand_drawEnded);
            auto& users = UserProxy::getInstance();
            // The tickets leave the store at the reply and not at the request, so a refused draw
            // has nothing to give back. The count is the one asked for, copied into the handler.
            if (auto stone = users.map->getStoreStoneMapItemById(kTicket))
                users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, count);
            // The prizes are the player's from this reply on; the window only shows them.
            Value prizes = Value::array();
            for (const auto& id : ids.asArray()) {
                const std::string text = id.isString() ? id.asString() : id.toString();
                // The id is listed for the window even when BuildProxy finds no item for it and
                // nothing goes into the store.
                prizes.push(Value(text));
                if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(text))
                    users.putGameItemInStore(item);
            }
            // The list is wrapped in an outer array, so a listener finds it whole in body[0]: two
            // prizes arrive as [[a, b]].
            sendToLottery(Value::array({prizes}), C::PanelChouJiangCommand_lotterCallBack);
        },
        [](const Value&) { sendToLottery(Value::array(), C::PanelChouJiangCommand_drawEnded); });
}

}  // namespace me::controller::command::huodong
