/*
 * Serves the activity centre: opening and closing it, leaving it for a lottery window, and the
 * purchases and claims made on its pages. Each page action checks the player's local data first,
 * then sends a request whose success callback credits the player, records the claim and notifies
 * the page. The callbacks outlive the command, so they capture values and fetch the user and the
 * facade again. Results for the page come in with a callback type and are re-sent under that type
 * as the name, or are sent by that name directly.
 */
#include "me/controller/command/active/CmdPanelActive.h"

#include "App.h"
#include "me/constant/ConstPayType.h"
#include "me/controller/command/constant/ConstCmdPanelActive.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/mall/ShopPurchase.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/RechargeRewardContentVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/mediator/active/MdiPanelActive.h"
#include "me/view/panel/active/UICDKRewardDetailAlert.h"
#include "me/view/panel/active/UIPanelActive.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::active {

using C = constant::ConstCmdPanelActive;
using me::model::proxy::ActivityProxy;
using me::model::proxy::BuildProxy;
using me::model::proxy::CumulRechargeActiveProxy;
using me::model::proxy::UserProxy;
using me::model::vo::RechargeRewardContentVo;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {
// For the reply callbacks, which have no command instance to send with; without a current facade
// the notification is dropped.
void send(const std::string& name, Value body, const std::string& type = {}) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
// An empty or non-array body yields a nil value, which each caller turns into "do nothing" or, for
// a gift code, into the missing-code popup.
Value firstOf(const Value& body) {
    return body.isArray() && body.size() > 0 ? body[0] : Value();
}
}  // namespace

// An empty result means the item has no purchase limit, and buyItem relies on that. {"isActive":
// 12} gives "12"; a missing or nil isActive gives "".
std::string CmdPanelActive::activeIdOf(const Value& properties) {
    if (!properties.isObject() || !properties.has("isActive")) return {};
    const Value& id = properties["isActive"];
    return id.isNil() ? std::string() : id.toString();
}

// Text comparison lets a number stored by one path match a string stored by another: [3, "5"]
// holds both "3" and "5". Nil entries are skipped, and a value that is not an array holds nothing.
bool CmdPanelActive::holds(const Value& list, const std::string& id) {
    if (!list.isArray()) return false;
    for (const auto& v : list.asArray())
        if (!v.isNil() && v.toString() == id) return true;
    return false;
}

void CmdPanelActive::creditTier(const RechargeRewardContentVo& tier) {
    // An id listed twice is stored twice; the list is credited as it stands.
    for (const auto& id : tier.reward)
        if (const auto item = BuildProxy::getInstance().getGameitemById(id))
            UserProxy::getInstance().putGameItemInStore(item);
}

void CmdPanelActive::execute(const platform::mvc::Notification& note) {
    static constexpr fight::PanelSteps steps{C::PanelActiveCommand, C::PanelActiveCommand_show,
                                             C::PanelActiveCommand_hide, C::PanelActiveCommand_close};
    // Show, hide and close are handled by the shared steps, and a true result means the
    // notification is finished. The branches below see just the types the steps did not take.
    if (steps.run<me::view::mediator::active::MdiPanelActive, me::view::panel::active::UIPanelActive>(
            facade(), note))
        return;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::PanelActiveCommand_zhuanpan) {
        handOver("CmdPanelZhuanPan", "CmdPanelZhuanPan_show", Value::array());
    } else if (type == C::PanelActiveCommand_zamutong) {
        handOver("ZamutongCommand", "ZamutongCommand_show", Value());
    } else if (type == C::PanelActiveCommand_choujiang) {
        handOver("PanelChouJiangCommand", "PanelChouJiangCommand_show", Value());
    } else if (type == C::PanelActiveCommand_egg) {
        handOver("PanelChouJiang_PetEggCommand", "PanelChouJiang_PetEggCommand_show", Value());
    } else if (type == C::PanelActiveCommand_duanwu) {
        handOver("DuanwuFestivalLotterCommand", "DuanwuFestivalLotterCommand_show", Value());
    } else if (type == C::PanelActiveCommand_BuyItem) {
        const Value id = firstOf(body);
        if (!id.isNil()) buyItem(id.toString());
    } else if (type == C::PanelActiveCommand_BuyItem_callBack) {
        // The new name addresses the page's listeners; under the old name it would come back to
        // this command.
        sendNotification(note.withName(C::PanelActiveCommand_BuyItem_callBack));
    } else if (type == C::PanelActiveCommand_getCDKRewards) {
        redeemCode(firstOf(body));
    } else if (type == C::PanelActiveCommand_getRechargeGift) {
        const Value tier = firstOf(body);
        // The tier may come as a number or as text; any other kind is dropped before it could be
        // converted into a tier nobody chose.
        if (tier.isNumber() || tier.isString()) claimCumulative(static_cast<std::int32_t>(tier.toInt()));
    } else if (type == C::PanelActiveCommand_getRechargeGift_callBack) {
        sendNotification(note.withName(C::PanelActiveCommand_getRechargeGift_callBack));
    } else if (type == C::PanelActiveCommand_getDailyRechargeRewards) {
        claimDaily(firstOf(body));
    } else if (type == C::PanelActiveCommand_getDailyRechargeRewards_callBack) {
        sendNotification(note.withName(C::PanelActiveCommand_getDailyRechargeRewards_callBack));
    } else if (type == C::PanelActiveCommand_duihuanFYS) {
        // The row is what gets exchanged, while the whole body travels along to be returned in the
        // callback notification.
        exchangeStone(firstOf(body), body);
    }
}

void CmdPanelActive::handOver(const char* name, const char* type, Value body) {
    // The centre is hidden and its mediator gone before the lottery window shows.
    sendNotification(C::PanelActiveCommand, Value::array(), C::PanelActiveCommand_hide);
    sendNotification(name, std::move(body), type);
}

void CmdPanelActive::buyItem(const std::string& id) {
    const auto item = BuildProxy::getInstance().getGameitemById(id);
    if (!item) return;
    const std::string activeId = activeIdOf(item->extraProperties());
    const auto& user = UserProxy::getInstance().user();
    if (!user) return;
    // Checked before the price, so a player who already has the item sees the once-only popup and
    // no request is sent.
    if (!activeId.empty() && holds(user->activeList, activeId)) {
        UIWarnMsgPopup::show(kOnceOnly);
        return;
    }
    auto& pay = me::model::proxy::PayProxy::getInstance();
    // A refusal ends the purchase before the server is asked.
    if (!pay.checkUser(item->getGold(), item->getGem(), item->getHornor(), 0, item->getKixc(), true)) return;
    const auto payType = item->payType();
    // The shared item and the copied pay type and activity id stay valid until the reply, however
    // late it comes.
    pay.mBuyItem(static_cast<std::int32_t>(payType), item->id, [item, payType, activeId](const Value&) {
        mall::ShopPurchase::charge(payType, item->costPrice());
        // Stored before the effect starts: the completion callback only shows a message, so the
        // item does not depend on the effect finishing.
        UserProxy::getInstance().putGameItemInStore(item);
        me::module::map::effect::RewardCollect::showItem(
            *item, [] { UIInfoMsgAlert::show(std::string(kBought) + kStored); });
        // Items without a limit stop here, with no list entry and no page refresh.
        if (activeId.empty()) return;
        if (const auto& u = UserProxy::getInstance().user()) {
            // The first limited purchase may find no array yet, so one is created before the push.
            // This entry is what the check at the top of buyItem finds next time.
            if (!u->activeList.isArray()) u->activeList = Value::array();
            u->activeList.push(Value(activeId));
        }
        // Sent after the list is updated, so a page that redraws on it sees the item as bought.
        send(C::PanelActiveCommand, Value::array(), C::PanelActiveCommand_BuyItem_callBack);
    });
}

void CmdPanelActive::redeemCode(const Value& code) {
    const std::string text = code.isString() ? code.asString() : std::string();
    // An untouched input field can deliver its hint as the text, so the hint counts as no code.
    if (text.empty() || text == kCodeHint) {
        UIWarnMsgPopup::show(kNoCode);
        return;
    }
    ActivityProxy::getInstance().getCDKActiveGift(text, [](const Value& result) {
        const Value id = result.isObject() ? result["itemId"] : Value();
        // A reply without an item id, or with an id the catalog lacks, ends with nothing stored
        // and no popup.
        if (id.isNil()) return;
        const auto gift = BuildProxy::getInstance().getGameitemById(id.toString());
        if (!gift) return;
        UserProxy::getInstance().putGameItemInStore(gift);
        // Shown once the gift is already in the store; the popup has no part in the crediting.
        me::view::panel::active::UICDKRewardDetailAlert::show(gift->id, {});
    });
}

void CmdPanelActive::claimCumulative(std::int32_t tier) {
    const auto& user = UserProxy::getInstance().user();
    if (!user) return;
    // The stored tiers may be numbers, so the tier is turned into text for the comparison: a
    // stored 3 matches "3".
    if (holds(user->costRewardGetted, std::to_string(tier))) {
        UIWarnMsgPopup::show(kClaimedBefore);
        return;
    }
    ActivityProxy::getInstance().getRechargeGiftReward(tier, [tier](const Value&) {
        // The claimed list and the rewards follow the open activity only; without one the toast
        // and the refresh come all the same.
        if (const auto open = CumulRechargeActiveProxy::getInstance().CurrOpenRechargeGiftInfo()) {
            // Fetched again at reply time instead of capturing the user from the request.
            if (const auto& u = UserProxy::getInstance().user()) {
                if (!u->costRewardGetted.isArray()) u->costRewardGetted = Value::array();
                u->costRewardGetted.push(Value(tier));
            }
            // The rewards come from the open activity's own tier list, looked up by id. A tier
            // absent from that list is recorded as claimed but credits nothing.
            for (const auto& t : open->RewardsContentArr())
                if (t->id == tier) creditTier(*t);
        }
        UIInfoMsgAlert::show(kRebateClaimed);
        // Typed as a callback, it passes through execute and reaches the page under that name.
        send(C::PanelActiveCommand, Value::array(), C::PanelActiveCommand_getRechargeGift_callBack);
    });
}

void CmdPanelActive::claimDaily(const Value& tierValue) {
    const RechargeRewardContentVo tier = RechargeRewardContentVo::fromValue(tierValue);
    if (!tierValue.isObject()) return;
    const auto& user = UserProxy::getInstance().user();
    if (!user) return;
    // A tier found in the list ends with the popup, before any request is made.
    if (holds(user->dailyRechargeGetRewardsArr(), std::to_string(tier.id))) {
        UIWarnMsgPopup::show(kClaimedBefore);
        return;
    }
    // The tier is captured whole, because its id is recorded and its rewards are credited on
    // acceptance. Unlike the cumulative claim, no activity is looked up for them.
    ActivityProxy::getInstance().getDailyRechargeGiftReward(tier.id, [tier](const Value&) {
        if (const auto& u = UserProxy::getInstance().user()) {
            if (!u->dailyRechargeGift.isObject()) u->dailyRechargeGift = Value::object();
            // The object and then the array inside it are created if missing, as the push needs
            // both; existing claims are kept.
            if (!u->dailyRechargeGift["rewardGettedArr"].isArray())
                u->dailyRechargeGift.set("rewardGettedArr", Value::array());
            u->dailyRechargeGift["rewardGettedArr"].push(Value(tier.id));
        }
        // Follows the recording of the claim but sits outside the user check, so it runs for each
        // accepted claim.
        creditTier(tier);
        UIInfoMsgAlert::show(kRebateClaimed);
        send(C::PanelActiveCommand, Value::array(), C::PanelActiveCommand_getDailyRechargeRewards_callBack);
    });
}

void CmdPanelActive::exchangeStone(const Value& row, const Value& body) {
    // A row without an id can't name a stone, so no request is made.
    if (!row.isObject() || row["id"].isNil()) return;
    const std::string id = row["id"].toString();
    const std::int32_t num = static_cast<std::int32_t>(row["num"].toInt());
    ActivityProxy::getInstance().getDuihuanFYSReward(id, [id, num, body](const Value& result) {
        // Reaching this callback is not enough: only the exact text kExchangeDone counts as done,
        // and any other result leaves stones and diamonds as they are.
        if (!result.isString() || result.asString() != kExchangeDone) return;
        auto& users = UserProxy::getInstance();
        // Credits the row's num while one stone is taken: a row with num 20 adds 20 under "c" and
        // removes a single stone, whatever its count.
        users.changeUserInfo("c", num);
        // The stone is removed only if the map exists and its store still holds at least one,
        // which keeps the count from going below zero.
        if (users.map)
            if (const auto stone = users.map->getStoreStoneMapItemById(id); stone && stone->count > 0)
                users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, 1);
        // Sent directly under the callback's name, without a type, so it does not pass through
        // execute like the other results.
        send(C::PanelActiveCommand_duihuanFYSCallback, body);
        UIInfoMsgAlert::show(kExchanged + std::to_string(num) + kDiamonds);
    });
}

}  // namespace me::controller::command::active
