/*
 * Runs the card flip's requests by type. Deal and flip follow one course: check the tickets held,
 * ask the player, call the server, and take the tickets only in the success reply. Their outcomes
 * are sent as types of this same command, and execute sends those on under the type's own name.
 * The helpers and static methods hold no command instance, so they send through the application
 * facade.
 */
#include "me/controller/command/huodong/CmdDuanwuFestivalLotter.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ResTypeConst.h"
#include "me/controller/command/constant/ConstCmdDuanwuFestivalLotter.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DuanwuFestivalLotterProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/huodong/MdiDuanwuFestivalLotter.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/UIPanelActiveIntergralRank.h"
#include "me/view/panel/huodong/UIPanelDuanwuFestivalLotter.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdDuanwuFestivalLotter;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

namespace {
// Takes a string value as it is and converts any other, so that an id sent as a number can be used
// like one sent as text.
std::string text(const Value& v) {
    return v.isString() ? v.asString() : v.toString();
}
void send(const char* type, const Value& body = Value::array()) {
    me::ApplicationFacade::getInstance().sendNotification(C::DuanwuFestivalLotterCommand, body, type);
}
// Takes count pieces of the item from the local store. Without a map, or with no such item in the
// store, nothing is taken and nothing is reported.
void takeTickets(const std::string& id, std::int32_t count) {
    auto& users = UserProxy::getInstance();
    if (!users.map) return;
    if (auto stone = users.map->getStoreStoneMapItemById(id))
        users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, count);
}
}  // namespace

void CmdDuanwuFestivalLotter::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::huodong::MdiDuanwuFestivalLotter;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiDuanwuFestivalLotter::NAME))
            f->registerMediator(std::make_shared<MdiDuanwuFestivalLotter>(
                me::view::panel::huodong::UIPanelDuanwuFestivalLotter::getInstance()));
        sendNotification(note.withName(C::show));
    } else if (type == C::hide) {
        sendNotification(note.withName(C::hide));
        if (auto* f = facade()) f->removeMediator(MdiDuanwuFestivalLotter::NAME);
    } else if (type == C::close) {
        // Goes back through this command, so that the hide branch above also removes the mediator.
        send(C::hide);
    } else if (type == C::RechargeCash) {
        sendNotification("PayCommand", Value::array({Value(me::constant::ResTypeConst::Cash)}),
                         "PayCommand_Account_not_enoughProperty");
    } else if (type == C::refresh) {
        deal(body);
    } else if (type == C::lotter) {
        flip(body);
    } else if (type == C::refresh_callBack || type == C::refresh_cancelOpe || type == C::lotter_callBack ||
               type == C::lotter_cancelOpe || type == C::updateUserInfo) {
        // These types carry outcomes, not requests; with the type as the name they leave this
        // command instead of entering it again.
        sendNotification(note.withName(type));
    } else if (type == C::buyItem) {
        UserProxy::getInstance().buyActicveItemVerymuch(
            static_cast<std::int32_t>(ConfigText::toInt(body[0])));
    } else if (type == C::lastRank) {
        lastRank(body);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdDuanwuFestivalLotter::deal(const Value& body) {
    // An absent or empty body deals with mode "2"; a body of ["1"] deals with mode "1".
    const std::string mode = body.isArray() && body.size() > 0 ? text(body[0]) : "2";
    // With no ticket held, the controls are released before the purchase is started. The method
    // then ends, so the deal is not resumed from here and has to be requested again.
    if (CmdPanelChouJiang::ticketsHeld("45401") < 1) {
        send(C::refresh_cancelOpe);
        UserProxy::getInstance().buyActiveItem(45401, 1);
        return;
    }
    UIQuerryMsgPopup::show(kRefreshAsk, [mode](const std::string& button) {
        // Any button other than ok cancels, before the server has been called.
        if (button != UIQuerryMsgPopup::okBtn) return send(C::refresh_cancelOpe);
        me::model::proxy::ActivityProxy::getInstance().getDuanwuLotteryItems(
            mode, true,
            [](const Value& result) {
                // The ticket goes before the new cards are sent on; the failure step below takes
                // nothing and only cancels.
                takeTickets("45401", 1);
                send(C::refresh_callBack, Value::array({result}));
            },
            [](const Value&) { send(C::refresh_cancelOpe); });
    });
}

void CmdDuanwuFestivalLotter::flip(const Value& body) {
    // The body is read by position: the number of cards already flipped at 0, the token at 2 and
    // the card's index at 3.
    const std::int32_t flipped = static_cast<std::int32_t>(ConfigText::toInt(body[0]));
    // Copied, because the question may be answered after the notification and its body are gone.
    const Value token = body[2];
    const std::int32_t index = static_cast<std::int32_t>(ConfigText::toInt(body[3]));
    // The limit is 8 flips: with 7 cards flipped one more is allowed, with 8 the request is
    // cancelled without a question.
    if (flipped >= 8) return send(C::lotter_cancelOpe);
    // The price belongs to the flip about to be made, counted from 1: with 3 cards flipped, the
    // cost of flip 4 is looked up.
    const std::int32_t cost =
        me::model::proxy::GameProxy::getInstance().getActive_DuanwuTurnCardCost(flipped + 1, 2);
    const std::int32_t held = CmdPanelChouJiang::ticketsHeld("45407");
    // Only the shortfall is bought: a cost of 5 with 2 held starts a purchase of 3. The flip ends
    // here and is not resumed after it.
    if (held < cost) {
        send(C::lotter_cancelOpe);
        UserProxy::getInstance().buyActiveItem(45407, cost - held);
        return;
    }
    // The cost is captured, so the number of tickets named in the question is the number taken on
    // success.
    UIQuerryMsgPopup::show(flipAsk(cost), [token, index, cost](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return send(C::lotter_cancelOpe);
        me::model::proxy::ActivityProxy::getInstance().getDuanwuLotteryTurnOverCard(
            text(token),
            [index, cost](const Value& result) {
                takeTickets("45407", cost);
                // If the id finds no item, nothing is stored, but the callback below still goes
                // out with that id.
                const std::string itemid = result.isObject() ? text(result["itemid"]) : std::string();
                // The prize is the player's from this reply on; the card only shows it.
                if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemid))
                    UserProxy::getInstance().putGameItemInStore(item);
                // A reply without addpoint counts as 0 points. The callback's body is the item id,
                // the card's index and the points, in that order: item "7" on card 2 with 10
                // points gives ["7", 2, 10].
                const Value points = result.isObject() ? result["addpoint"] : Value();
                send(C::lotter_callBack,
                     Value::array({Value(itemid), Value(index),
                                   Value(static_cast<std::int32_t>(points.isNil() ? 0 : points.toInt()))}));
            },
            [](const Value&) { send(C::lotter_cancelOpe); });
    });
}

// Answers only for the ranking named "zongzi"; an empty body or another name ends without a
// message.
void CmdDuanwuFestivalLotter::lastRank(const Value& body) {
    if (!body.isArray() || body.size() == 0 || text(body[0]) != "zongzi") return;
    auto& proxy = me::model::proxy::DuanwuFestivalLotterProxy::getInstance();
    proxy.getLastRankData([&proxy](const Value& result) {
        const Value rank = result.isObject() ? result["rank"] : Value();
        // A reply that is not an object has no rank either, so both cases show the warning instead
        // of opening the ranking.
        if (!rank.isArray()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNoLastRank);
            return;
        }
        // The proxy gets the rows before the panel opens, so that they are in place when it is
        // shown.
        proxy.getLastRankArr(rank);
        me::view::panel::huodong::UIPanelActiveIntergralRank::show("zongzi");
    });
}

}  // namespace me::controller::command::huodong
