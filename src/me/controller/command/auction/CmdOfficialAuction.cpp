/*
 * Turns each official-auction notification into a panel call, another notification or a server
 * request, chosen by comparing the type. Requests return through callbacks, which hold the facade
 * pointer and plain values rather than the command, so they don't depend on the command object
 * still existing. A listings reply goes out as a notification; a bid reply ends in a popup whose
 * callback asks for the listings again.
 */
#include "me/controller/command/auction/CmdOfficialAuction.h"

#include <algorithm>

#include "me/controller/command/auction/ConstCmdAuctionRule.h"
#include "me/controller/command/auction/ConstCmdOfficialAuction.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/model/proxy/AuctionProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::auction {

using C = ConstCmdOfficialAuction;
using me::model::proxy::AuctionProxy;
using me::model::vo::auction::AuctionItemModel;
using platform::data::Value;

namespace {

constexpr const char* kTaken = "竞价成功";
constexpr const char* kChanged = "物品的竞价信息发生变化，需要刷新界面";

std::string openidOf() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    return u ? u->openid.toString() : std::string();
}

// The reload behind a bid's warning, in the same view and filter.
void reload(platform::mvc::Facade* f) {
    if (f)
        f->sendNotification(C::OfficialAuctionCommand, Value::array({Value(false)}),
                            C::OfficialAuctionCommand_requestMainInfo);
}

}  // namespace

// With an own best of 300, a bid of 500 gives 200; a bid of 250 gives 0, since the result never
// goes below zero.
std::int32_t CmdOfficialAuction::chargeOf(const AuctionItemModel& item, const std::string& oid,
                                          std::int32_t bid) {
    return std::max(0, bid - item.bestBidOf(oid));
}

void CmdOfficialAuction::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::OfficialAuctionCommand_show) {
        showPanel(C::OfficialAuctionCommand_show, note.getBody());
    } else if (type == C::OfficialAuctionCommand_hide) {
        hidePanel(C::OfficialAuctionCommand_hide, note.getBody());
    } else if (type == C::OfficialAuctionCommand_close) {
        sendNotification(C::OfficialAuctionCommand, Value(), C::OfficialAuctionCommand_hide);
    } else if (type == C::OfficialAuctionCommand_requestMainInfo) {
        // The flag travels with the request and comes back beside the reply as [reply, first]; a
        // body without one counts as true, while reload sends false.
        const Value first =
            note.getBody().isArray() && note.getBody().size() > 0 ? note.getBody()[0] : Value(true);
        auto* f = facade();
        AuctionProxy::getInstance().getOfficialAuctionMainInfo([f, first](const Value& reply) {
            if (f)
                f->sendNotification(C::OfficialAuctionCommand_requestMainInfo, Value::array({reply, first}));
        });
    } else if (type == C::OfficialAuctionCommand_bid) {
        bid(note.getBody());
    } else if (type == C::OfficialAuctionCommand_rule) {
        sendNotification(ConstCmdAuctionRule::AuctionRuleCommand, Value::array({Value("Official")}),
                         ConstCmdAuctionRule::AuctionRuleCommand_show);
    } else if (type == C::OfficialAuctionCommand_pay) {
        sendNotification(constant::PayCommandConst::PayCommand, Value(),
                         constant::PayCommandConst::PayCommand_callPay);
    }
}

void CmdOfficialAuction::bid(const Value& body) {
    // The body is [listing, amount]; a shorter one, or a listing that can't be read, is dropped
    // without a message.
    if (!body.isArray() || body.size() < 2) return;
    const auto item = AuctionItemModel::from(body[0]);
    if (!item) return;
    const auto amount = static_cast<std::int32_t>(body[1].toInt());
    // Worked out before the request goes out, so the callback charges against the listing the
    // player bid on.
    const std::int32_t charge = chargeOf(*item, openidOf(), amount);
    auto* f = facade();
    AuctionProxy::getInstance().bidItem(item->itemid, amount, [f, charge](const Value& reply) {
        // Only the exact string "succeed" counts as taken; any other reply leaves the balance
        // alone and shows kChanged. Both outcomes hand the reload to the popup.
        const bool taken = reply.isString() && reply.asString() == "succeed";
        if (taken && charge > 0) me::model::proxy::UserProxy::getInstance().changeUserInfo("y", -charge);
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(taken ? kTaken : kChanged,
                                                               [f](const std::string&) { reload(f); });
    });
}

}  // namespace me::controller::command::auction
