/*
 * Runs the login bonus window and the claim of a single day. Window requests are sent on to the
 * mediator, which is registered at show and removed after hide. A claim tests the day's flag in
 * the player's record, asks the server and tests the flag again in the reply before crediting the
 * item.
 */
#include "me/controller/command/message/CmdLoginBonus.h"

#include <memory>
#include <string>

#include "App.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/controller/command/constant/ConstCmdLoginBonus.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/mediator/message/MdiLoginBonus.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/message/UILoginBonus.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdLoginBonus;
using me::model::proxy::UserProxy;
using me::view::mediator::message::MdiLoginBonus;
using platform::data::Value;

namespace {

// Days count from 1 and flags from 0: day 3 needs at least three flags and reads index 2. The day
// >= 1 test comes first, so the casts to an unsigned size cannot wrap.
bool claimable(const Value& flags, std::int32_t day) {
    return day >= 1 && flags.isArray() && static_cast<std::size_t>(day) <= flags.size() &&
           flags[static_cast<std::size_t>(day - 1)].toBoolean();
}

}  // namespace

void CmdLoginBonus::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::LoginBonusCmd_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiLoginBonus::NAME))
            f->registerMediator(
                std::make_shared<MdiLoginBonus>(me::view::panel::message::UILoginBonus::getInstance()));
        // The refill with the same body is sent before the show, so the content reaches the
        // mediator first.
        sendNotification(C::LoginBonusCmd, note.getBody(), C::LoginBonusCmd_back);
        sendNotification(note.withName(C::LoginBonusCmd_show));
    } else if (type == C::LoginBonusCmd_back || type == C::LoginBonusCmd_getBouns_callBack) {
        sendNotification(note.withName(type));
    } else if (type == C::LoginBonusCmd_OK) {
        const Value& body = note.getBody();
        claim(me::model::vo::ConfigText::toInt(body.isArray() ? body[0] : body));
        sendNotification(C::LoginBonusCmd, Value(), C::LoginBonusCmd_getBouns_callBack);
    } else if (type == C::LoginBonusCmd_hide) {
        sendNotification(note.withName(C::LoginBonusCmd_hide));
        if (auto* f = facade()) f->removeMediator(MdiLoginBonus::NAME);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdLoginBonus::claim(std::int32_t day) {
    auto& users = UserProxy::getInstance();
    if (!claimable(users.user()->contiDayGifts, day)) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show("已领取该奖励");
        return;
    }
    const auto bonus = me::model::proxy::TaskProxy::getInstance().getLoginBonus();
    // A day past the end of the bonus list leaves item null; the claim is still sent.
    const auto item =
        static_cast<std::size_t>(day - 1) < bonus.size() ? bonus[static_cast<std::size_t>(day - 1)] : nullptr;
    const auto user = users.user();
    // Two claims of one day may both be on their way before the first reply. The flag is tested
    // again in the reply, so the second finds it false and credits nothing.
    users.getLoginGift(std::to_string(day), [user, day, item](const Value&) {
        // The record the claim was made for; a logout since leaves the next account alone.
        if (UserProxy::getInstance().user() != user || !claimable(user->contiDayGifts, day)) return;
        // Cleared before the item test, so a day without an item is closed too.
        user->contiDayGifts[static_cast<std::size_t>(day - 1)] = false;
        if (!item) return;
        me::module::map::effect::RewardCollect::showItem(
            *item, [item] { UserProxy::getInstance().putGameItemInStore(item); });
    });
}

}  // namespace me::controller::command::message
