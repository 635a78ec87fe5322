/*
 * Opens and closes the pet book and claims a species' manual reward. A claim works out what is
 * still unclaimed, asks the server, and on success applies the reward before the callback
 * notification goes out, so listeners find the new stages recorded. The table of book entries
 * comes from BuildProxy, the player's own manual from UserProxy. A claim with nothing to ask for
 * skips the server and goes straight to the callback.
 */
#include "me/controller/command/map/CmdPetBook.h"

#include <cmath>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetBook.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ZumbraBook.h"
#include "me/model/vo/ZumbraManualReward.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/rpc/Mod_Build.h"
#include "me/view/mediator/map/MdiPetBook.h"
#include "me/view/panel/map/UIPetBook.h"
#include "platform/data/RecordFields.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetBook;
using me::model::proxy::BuildProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ZumbraBook;
using platform::data::Value;

namespace {
void send(const char* name, const Value& body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}

// Reads one species' row from the book table. An empty id, a missing table or row, or a row whose
// fields don't parse all give nullopt, so callers have a single case to test.
std::optional<ZumbraBook> entryOf(const std::string& speciesId) {
    const Value& table = BuildProxy::getInstance().zumbraBookObj();
    if (speciesId.empty() || !table.isObject() || !table.has(speciesId) || !table[speciesId].isObject())
        return std::nullopt;
    ZumbraBook entry;
    try {
        ZumbraBook::fields().fromValue(table[speciesId], entry);
    } catch (const platform::data::RecordError&) {
        return std::nullopt;
    }
    // A row may leave out its own id; the table key then stands in for it.
    if (entry.id.empty()) entry.id = speciesId;
    return entry;
}
}  // namespace

// The claimable stages are worked out again from the manual as it is when the reply arrives, not
// carried over from the request. With no entry, manual or open stage, nothing is paid or recorded.
void CmdPetBook::applyReward(const std::string& speciesId, const Value& reply) {
    auto& users = UserProxy::getInstance();
    const auto entry = entryOf(speciesId);
    if (!entry || !users.manual) return;
    const auto could = me::model::vo::ZumbraManualReward::getCouldRewardNUM(*users.manual, *entry);
    if (!could) return;
    double paid = could->rewardNum;
    const Value cash = reply.isObject() ? reply["cash"] : Value();
    // A cash value in the reply replaces the expected amount: 30.7 pays 30, while a negative or
    // non-finite one pays 0. Without a number or string there, rewardNum stays.
    if (cash.isNumber() || cash.isString()) {
        const double d = cash.toNumber();
        paid = std::isfinite(d) && d > 0 ? std::floor(d) : 0;
    }
    // A payment of 0 skips the effect and the balance, yet the stages below are still recorded as
    // claimed.
    if (paid > 0) {
        me::module::map::effect::TweenEffectUtil::gainResByNumAndType(paid, "c");
        users.changeUserInfo("c", paid);
    }
    me::model::vo::ZumbraManualReward::addRewarded(*users.manual, speciesId, could->rewardArr);
}

void CmdPetBook::claim(const std::string& speciesId) {
    const auto entry = entryOf(speciesId);
    const auto& book = UserProxy::getInstance().manual;
    // Without an entry or a manual there is nothing to claim, and the lookup is not tried.
    const auto could =
        entry && book ? me::model::vo::ZumbraManualReward::getCouldRewardNUM(*book, *entry) : std::nullopt;
    // The call takes the species id as a number, so an id that is not numeric can't be sent.
    const double id = Value(speciesId).toNumber();
    if (!could || !std::isfinite(id)) {
        // No call is made, but the panel still gets its callback.
        send(C::PetBookCommand, Value(), C::PetBookCommand_callback);
        return;
    }
    // A refusal or a failed call gives the box back.
    const auto refused = [](const Value&) {
        // The player may have closed the book while the call was running; a hidden panel is left
        // alone.
        if (auto panel = me::view::panel::map::UIPetBook::getInstance(); panel->isShown())
            panel->giveRewardBack();
    };
    me::model::proxy::ServiceProxy::instance().runCall(
        me::rpc::Mod_Build::build_drawZumbraManualReward,
        Value::array({Value(static_cast<std::int32_t>(id)), Value(could->rewardNum)}),
        [speciesId](const Value& result) {
            // Before the callback, so that a redraw sees the stages already claimed.
            applyReward(speciesId, result);
            send(C::PetBookCommand, Value(), C::PetBookCommand_callback);
        },
        refused, refused);
}

void CmdPetBook::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    using me::view::mediator::map::MdiPetBook;
    if (type == C::PetBookCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiPetBook::NAME))
            f->registerMediator(std::make_shared<MdiPetBook>(me::view::panel::map::UIPetBook::getInstance()));
        // Needs the mediator registered above.
        sendNotification(note.withName(C::PetBookCommand_show));
    } else if (type == C::PetBookCommand_hide) {
        sendNotification(note.withName(C::PetBookCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiPetBook::NAME);
    } else if (type == C::PetBookCommand_close) {
        sendNotification(C::PetBookCommand, Value::array(), C::PetBookCommand_hide);
    } else if (type == C::PetBookCommand_reward) {
        const Value& body = note.getBody();
        // A body without a first element becomes an empty id, which the claim answers with the
        // callback alone.
        claim(body.isArray() && body.size() > 0 ? body[0].toString() : std::string());
    } else if (type == C::PetBookCommand_callback) {
        sendNotification(C::PetBookCommand_callback, Value());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
