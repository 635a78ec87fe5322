/*
 * Works through the player auction's notifications in one chain of type checks: panel calls,
 * forwarded notifications, and server requests whose replies come back in callbacks. The three
 * list replies are sent on as notifications named after the request type, so that string serves
 * twice. A bid is checked, priced with CmdOfficialAuction::chargeOf, sent, and settled in the
 * reply callback, whose popup then leads to a fresh main list.
 */
#include "me/controller/command/auction/CmdPlayerAuction.h"

#include "me/controller/command/auction/CmdOfficialAuction.h"
#include "me/controller/command/auction/ConstCmdAuctionRule.h"
#include "me/controller/command/auction/ConstCmdPlayerAuction.h"
#include "me/controller/command/auction/ConstCmdPlayerAuctionSettingItem.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/model/proxy/AuctionProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::auction {

using C = ConstCmdPlayerAuction;
using me::model::proxy::AuctionProxy;
using me::model::proxy::UserProxy;
using me::model::vo::auction::AuctionItemModel;
using platform::data::Value;

void CmdPlayerAuction::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    // Copied by value into the callbacks below, which therefore need no pointer to this command
    // when a reply arrives.
    auto* f = facade();
    if (type == C::PlayerAuctionCommand_show) {
        showPanel(C::PlayerAuctionCommand_show, note.getBody());
    } else if (type == C::PlayerAuctionCommand_hide) {
        hidePanel(C::PlayerAuctionCommand_hide, note.getBody());
    } else if (type == C::PlayerAuctionCommand_close) {
        // Close goes back through the command as a hide request, so the panel is taken down in one
        // place, the branch above.
        sendNotification(C::PlayerAuctionCommand, Value(), C::PlayerAuctionCommand_hide);
    } else if (type == C::PlayerAuctionCommand_requestMainInfo) {
        // True unless the caller says otherwise; the reload after a bid passes false, and the flag
        // reaches the receiver as the second element.
        const Value first =
            note.getBody().isArray() && note.getBody().size() > 0 ? note.getBody()[0] : Value(true);
        AuctionProxy::getInstance().getPlayerAuctionMainInfo([f, first](const Value& reply) {
            if (f) f->sendNotification(C::PlayerAuctionCommand_requestMainInfo, Value::array({reply, first}));
        });
    } else if (type == C::PlayerAuctionCommand_bidRecord) {
        AuctionProxy::getInstance().getBidRecordInfo([f](const Value& reply) {
            if (f) f->sendNotification(C::PlayerAuctionCommand_bidRecord, Value::array({reply}));
        });
    } else if (type == C::PlayerAuctionCommand_selfAuctionItem) {
        AuctionProxy::getInstance().getSelfAuctionItemInfo([f](const Value& reply) {
            if (f) f->sendNotification(C::PlayerAuctionCommand_selfAuctionItem, Value::array({reply}));
        });
    } else if (type == C::PlayerAuctionCommand_bid) {
        bid(note.getBody());
    } else if (type == C::PlayerAuctionCommand_rule) {
        sendNotification(ConstCmdAuctionRule::AuctionRuleCommand, Value::array({Value("Player")}),
                         ConstCmdAuctionRule::AuctionRuleCommand_show);
    } else if (type == C::PlayerAuctionCommand_pay) {
        sendNotification(constant::PayCommandConst::PayCommand, Value(),
                         constant::PayCommandConst::PayCommand_callPay);
    } else if (type == C::PlayerAuctionCommand_setting) {
        // The player auction is closed before the sell screen is asked for; that screen's own
        // close brings the auction back.
        sendNotification(C::PlayerAuctionCommand, Value(), C::PlayerAuctionCommand_close);
        sendNotification(ConstCmdPlayerAuctionSettingItem::PlayerAuctionSettingItemCommand, Value(),
                         ConstCmdPlayerAuctionSettingItem::PlayerAuctionSettingItemCommand_show);
    }
}

void CmdPlayerAuction::bid(const Value& body) {
    if (!body.isArray() || body.size() < 2) return;
    const auto item = AuctionItemModel::from(body[0]);
    if (!item) return;
    const auto amount = static_cast<std::int32_t>(body[1].toInt());
    const auto& user = UserProxy::getInstance().user();
    // Without a user the id is empty and a charge is still computed; it is used only when the
    // reply gives no usable balance.
    const std::int32_t charge =
        CmdOfficialAuction::chargeOf(*item, user ? user->openid.toString() : std::string(), amount);
    auto* f = facade();
    AuctionProxy::getInstance().biddingPlayerAuctionItem(
        item->itemid, amount, [f, charge](const Value& reply) {
            // The reply is an object here, unlike the bare string of the official auction: its
            // bidItem field must be the string "succeed".
            const bool taken = reply.isObject() && reply.get("bidItem").isString() &&
                               reply.get("bidItem").asString() == "succeed";
            if (taken) {
                auto& users = UserProxy::getInstance();
                // changeUserInfo takes a difference, so the server's balance is turned into one:
                // local 1000 and a reply of 700 give -300. The charge worked out earlier is the
                // fallback when yuanbao isn't a number or there is no user.
                const Value balance = reply.get("yuanbao");
                if (balance.isNumber() && users.user())
                    users.changeUserInfo("y", balance.toNumber() - users.user()->yuanbao);
                else if (charge > 0)
                    users.changeUserInfo("y", -charge);
            }
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
                taken ? kTaken : kChanged, [f](const std::string&) {
                    if (f)
                        f->sendNotification(C::PlayerAuctionCommand, Value::array({Value(false)}),
                                            C::PlayerAuctionCommand_requestMainInfo);
                });
        });
}

}  // namespace me::controller::command::auction
