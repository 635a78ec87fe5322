/*
 * Runs the egg lottery: its window, smashes, ticket purchases and links to payment and item view.
 * execute chooses by type, and draw checks the time and then whether a free draw or ticket is at
 * hand; if not, it offers a purchase through buyOne. An accepted smash ends in drawn, which books
 * the cost and the prizes on the player before the window is refreshed. Replies arrive after the
 * command has run, so drawn and buyOne are static and work on the shared proxies.
 */
#include "me/controller/command/huodong/CmdPanelChouJiangPetEgg.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdPanelChouJiangPet.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/huodong/MdiPanelPetEggChoujiang.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/UIChoudanBuyTicket1.h"
#include "me/view/panel/huodong/UIPanelPetEggChouJiang.h"
#include "me/view/panel/huodong/UIPetEggLotteryResultAlert.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdPanelChouJiangPet;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::huodong::UIPanelPetEggChouJiang;
using platform::data::Value;

namespace {
// Used from callbacks, which have no command instance to send with. The notification returns to
// execute under the type given.
void sendToEggs(const Value& body, const char* type) {
    me::ApplicationFacade::getInstance().sendNotification(C::PanelChouJiang_PetEggCommand, body, type);
}
std::string textOf(const Value& v) {
    if (v.isString()) return v.asString();
    // Null and undefined become empty text, so callers can test for a missing id with empty() and
    // never get a word such as "null" as an id.
    if (v.isNull() || v.isUndefined()) return {};
    return v.toString();
}
}  // namespace

const char* CmdPanelChouJiangPetEgg::ticketOf(std::int32_t eggType) {
    return eggType == 1 ? "45404" : "45405";
}

std::int32_t CmdPanelChouJiangPetEgg::freeDraws(std::int32_t eggType) {
    const auto& user = UserProxy::getInstance().user();
    // Without a player record there are no free draws, so mayDraw then depends on the tickets
    // alone.
    if (!user) return 0;
    return eggType == 1 ? user->lotteryDan1FreeCount : user->lotteryDan2FreeCount;
}

bool CmdPanelChouJiangPetEgg::mayDraw(std::int32_t eggType) {
    return freeDraws(eggType) > 0 || CmdPanelChouJiang::ticketsHeld(ticketOf(eggType)) >= 1;
}

std::int32_t CmdPanelChouJiangPetEgg::ticketPrice(std::int32_t eggType) {
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    return eggType == 1 ? p.PetEggLottery_one : p.PetEggLottery_two;
}

void CmdPanelChouJiangPetEgg::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::huodong::MdiPanelPetEggChoujiang;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    // Lets the branches below read the first element of a short or missing body as undefined, with
    // no check of their own.
    const Value& first = body.isArray() && body.size() > 0 ? body[0] : Value::undefined();
    if (type == C::PanelChouJiang_PetEggCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiPanelPetEggChoujiang::NAME))
            f->registerMediator(
                std::make_shared<MdiPanelPetEggChoujiang>(UIPanelPetEggChouJiang::getInstance()));
        sendNotification(note.withName(C::PanelChouJiang_PetEggCommand_show));
    } else if (type == C::PanelChouJiang_PetEggCommand_hide) {
        // The mediator must still be registered to receive this, so its removal comes second.
        sendNotification(note.withName(C::PanelChouJiang_PetEggCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiPanelPetEggChoujiang::NAME);
    } else if (type == C::PanelChouJiang_PetEggCommand_close) {
        sendNotification(C::PanelChouJiang_PetEggCommand, Value::array(),
                         C::PanelChouJiang_PetEggCommand_hide);
    } else if (type == C::PanelChouJiang_PetEggCommand_choujiang) {
        // The whole body goes along with the egg type, because buyOne later sends it back with the
        // refreshed player state.
        draw(static_cast<std::int32_t>(ConfigText::toInt(first)), body);
    } else if (type == C::PanelChouJiang_PetEggCommand_look) {
        sendNotification("PanelActionItemViewCommand", Value::array({Value(textOf(first))}),
                         "PanelActionItemViewCommand_show");
    } else if (type == C::PanelChouJiang_PetEggCommand_BuyCash) {
        using P = constant::PayCommandConst;
        // "c" and "g" lead to the notice about too little property and carry the letter; "y" and
        // "kixc" open payment with no body. Other text does nothing.
        const std::string letter = textOf(first);
        if (letter == "c" || letter == "g")
            sendNotification(P::PayCommand, Value::array({Value(letter)}),
                             P::PayCommand_Account_not_enoughProperty);
        else if (letter == "y" || letter == "kixc")
            sendNotification(P::PayCommand, Value(), P::PayCommand_callPay);
    } else if (type == C::PanelChouJiang_PetEggCommand_BuyTicket) {
        UserProxy::getInstance().buyActicveItemVerymuch(static_cast<std::int32_t>(ConfigText::toInt(first)));
    } else if (type == C::PanelChouJiang_PetEggCommand_updateUserInfo) {
        sendNotification(note.withName(C::PanelChouJiang_PetEggCommand_updateUserInfo));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdPanelChouJiangPetEgg::draw(std::int32_t eggType, const Value& body) {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    const auto& user = UserProxy::getInstance().user();
    // The rule for the time limits is shared with the other lottery, but the egg lottery has its
    // own start and end. A missing player gives time 0, which is before a positive start.
    const std::string refusal = CmdPanelChouJiang::windowRefusal(
        user ? user->getNowServerTime() : 0, params.LotterEGG_startTs, params.LotterEGG_endTs);
    if (!refusal.empty()) {
        UIWarnMsgPopup::show(refusal, [](const std::string&) {
            sendToEggs(Value::array(), C::PanelChouJiang_PetEggCommand_hide);
        });
        return;
    }
    // The helpers treat every type but 1 as egg 2, so without this test a type 3 would be checked
    // and paid for as the gold egg.
    if (eggType != 1 && eggType != 2) return;
    if (!mayDraw(eggType)) {
        // Type and body are copied into the callback, which runs later, when the player agrees to
        // buy. The smash is not sent on this path.
        me::view::panel::huodong::UIChoudanBuyTicket1::show(eggType,
                                                            [eggType, body] { buyOne(eggType, body); });
        return;
    }
    // Nothing is spent yet: drawn takes the free draw or the ticket when the reply arrives.
    me::model::proxy::ActivityProxy::getInstance().getlottery4(
        eggType, true, [eggType](const Value& reply) { drawn(eggType, reply); });
}

void CmdPanelChouJiangPetEgg::drawn(std::int32_t eggType, const Value& reply) {
    auto& users = UserProxy::getInstance();
    // Without a player or a reply object nothing is counted, spent or credited.
    if (!users.user() || !reply.isObject()) return;
    auto& u = *users.user();
    (eggType == 1 ? u.lotteryCountEver : u.lotteryCount2Ever) += 1;
    (eggType == 1 ? u.lotteryDailyCountEver : u.lotteryDailyCount2Ever) += 1;
    std::vector<std::string> prizes;
    // textOf turns a missing or null id into empty text, which is skipped, so a smash yields no,
    // one or two prizes.
    for (const char* key : {"itemId", "extra_itemId"})
        if (const std::string id = textOf(reply[key]); !id.empty()) prizes.push_back(id);

    // A reference into the player's record, so the decrement below is kept there.
    std::int32_t& free = eggType == 1 ? u.lotteryDan1FreeCount : u.lotteryDan2FreeCount;
    // Free draws go before tickets, in the same order as mayDraw tests them. With 1 free draw and
    // 3 tickets, this smash leaves 0 and 3, and the next one leaves 0 and 2.
    if (free > 0) {
        --free;
    } else if (users.map) {
        if (auto stone = users.map->getStoreStoneMapItemById(ticketOf(eggType)))
            users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, 1);
    }
    // The prizes are the player's from this reply on; the popup only shows them.
    for (const auto& id : prizes)
        if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id))
            users.putGameItemInStore(item);

    auto& window = *UIPanelPetEggChouJiang::getInstance();
    // Comes after the counts and the store have changed, so the refresh can pick up the new state.
    // A closed window is left alone, while the player's data has been updated either way.
    if (window.isShown()) window.initShowUserInfo();
    if (!prizes.empty()) me::view::panel::huodong::UIPetEggLotteryResultAlert::show(prizes, nullptr);
    // What follows concerns the jackpot pond, which belongs to the gold egg; a silver smash is
    // finished here.
    if (eggType != 2) return;

    auto& activity = me::model::proxy::ActivityProxy::getInstance();
    // The stored pond value is replaced only if the reply carries the key; otherwise the earlier
    // one stays. It is set before resetPondInfo runs.
    if (reply.has("collectivePrizes")) activity.collectivePrizes = textOf(reply["collectivePrizes"]);
    if (reply["luckUser"].isArray()) window.setLuckyPlayers(reply["luckUser"]);
    window.resetPondInfo();
    // Only a real boolean true counts as a won pond; a number 1 or the text "true" does not.
    if (reply["tag"].isBool() && reply["tag"].asBool()) {
        UIWarnMsgPopup::show(kJackpot);
        // The two notices wait for the mail queue's callback, so those who react to them find the
        // fetched mail and not the state before it.
        users.getMailQueue([](const auto&) {
            auto& f = me::ApplicationFacade::getInstance();
            f.sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_callBack");
            f.sendNotification("PlayerOperateCommand", Value(),
                               "CmdPlayerOperateFace_emailOrTaskChanged_callback");
        });
    }
}

void CmdPanelChouJiangPetEgg::buyOne(std::int32_t eggType, const Value& body) {
    auto& users = UserProxy::getInstance();
    // Read once and copied into the reply handler, so the test and the charge use the same price.
    // If the price is 50 and the balance has dropped to 30 by the reply, the change is -30 and 0
    // remains.
    const std::int32_t price = ticketPrice(eggType);
    // The yuanbao is tested here, so a purchase the server would refuse is not sent.
    if (!users.user() || users.user()->yuanbao < price) {
        // Also shown when there is no player record; no request is sent in either case.
        UIWarnMsgPopup::show(kNoYuanbao);
        return;
    }
    me::model::proxy::ActivityProxy::getInstance().buyDandanTicket(
        eggType, 1, [eggType, price, body](const Value&) {
            // Fetched anew inside the handler, because the reply comes after buyOne has returned.
            auto& users = UserProxy::getInstance();
            if (auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(ticketOf(eggType))) {
                // Set before the stone goes into the store, to match the single ticket ordered
                // above.
                stone->count = 1;
                if (users.map) users.map->putInStore(stone);
            }
            // Through the record and its broadcast; never below 0.
            if (users.user()) users.changeUserInfo("y", -std::min(price, std::max(0, users.user()->yuanbao)));
            // Sent last, after ticket and yuanbao are booked, so listeners read the new state. It
            // returns to execute, which forwards it; this handler starts no smash itself.
            sendToEggs(body, C::PanelChouJiang_PetEggCommand_updateUserInfo);
        });
}

}  // namespace me::controller::command::huodong
