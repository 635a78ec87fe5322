/*
 * Runs the stamina purchase panel and books what was bought. The buy branch sends the request, and
 * its reply goes to bookPurchase before anything on screen is told to redraw. The booking writes
 * to the user, activity and fight proxies, so later notifications find the new amounts there.
 */
#include "me/controller/command/fight/CmdFightBuyPower.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdArenasScene.h"
#include "me/controller/command/fight/ConstCmdFightBuyPower.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/fight/MdiFightBuyPower.h"
#include "me/view/panel/fight/arenas/UIPanelBuyPower.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdFightBuyPower;
using me::view::mediator::fight::MdiFightBuyPower;
using platform::data::Saturating;
using platform::data::Value;

// Call it once for each reply, since every call adds the gain and takes the price again.
void CmdFightBuyPower::bookPurchase(std::int32_t price, const std::string& letter, const Value& reply) {
    auto& users = me::model::proxy::UserProxy::getInstance();
    // The reply's result counts stamina spent, so its sign is turned to get the gain: -60 becomes
    // 60. The saturating subtraction avoids the overflow that negating the lowest 32-bit value
    // would cause.
    const std::int32_t gain =
        Saturating::sub(0, me::model::proxy::FightProxy::getInstance().takeStaminaReply(reply));
    // Raised before the seven-day goals call below, so that call runs with the new total in place.
    users.user()->BuyPhysicalPoint = Saturating::add(users.user()->BuyPhysicalPoint, gain);
    me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID12();
    // The amount passed is a change, not a balance: price 50 with letter g is booked as -50. With
    // another letter the stamina is still booked but no currency is touched.
    if (letter == "c" || letter == "g" || letter == "y")
        users.changeUserInfo(letter, -static_cast<double>(price));
}

void CmdFightBuyPower::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::CmdFightBuyPower_show) {
        if (f && !f->hasMediator(MdiFightBuyPower::NAME))
            f->registerMediator(std::make_shared<MdiFightBuyPower>(
                me::view::panel::fight::arenas::UIPanelBuyPower::getInstance()));
        sendNotification(C::CmdFightBuyPower_show, note.getBody());
    } else if (type == C::CmdFightBuyPower_hide) {
        sendNotification(C::CmdFightBuyPower_hide, note.getBody());
        if (f) f->removeMediator(MdiFightBuyPower::NAME);
    } else if (type == C::CmdFightBuyPower_closeBtn) {
        sendNotification(C::CmdFightBuyPower, Value::array(), C::CmdFightBuyPower_hide);
    } else if (type == C::CmdFightBuyPower_buyPower) {
        const Value body = note.getBody();
        // The body holds the price at 0 and the currency letter at 2; the element between them is
        // not read here.
        const auto price = static_cast<std::int32_t>(body[0].toInt());
        const std::string letter = body[2].toString();
        // An offer without a positive price ends here with no request, so a booking from this
        // branch has a price of at least 1.
        if (price <= 0) return;
        // Price and letter are copied into the callback, so the booking uses the offer as it stood
        // when the request left.
        me::model::proxy::FightProxy::getInstance().arenasBuyPower(
            price, [f, price, letter](const Value& reply) {
                // Booked before the facade check, so the purchase counts even when there is nobody
                // to notify.
                bookPurchase(price, letter, reply);
                if (!f) return;
                f->sendNotification(ConstCmdArenasScene::ArenasSceneCommand, Value::array(),
                                    ConstCmdArenasScene::ArenasSceneCommand_BuyStrength_callBack);
                f->sendNotification(C::CmdFightBuyPower_buyPowerCallBack, Value::array());
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::fight
