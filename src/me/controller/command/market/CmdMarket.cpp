/*
 * Routes the running market's requests and carries out its two server-backed actions, collecting
 * goods and hiring a helper. execute finds the market record through recordOf and hands it to
 * take, buy or askHelp. Both server actions check local state before sending and again in the
 * reply, so a repeated answer does not credit or charge twice. Results travel back as
 * notifications that carry the record, and the helper list lives on that record in the form
 * helperValue builds.
 */
#include "me/controller/command/market/CmdMarket.h"

#include <cmath>

#include "App.h"
#include "fw/utils/JSFunction.h"
#include "me/controller/command/constant/ConstCmdMarket.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/SendMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/market/MdiMarket.h"
#include "me/view/panel/market/UIMarket.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::market {

using C = constant::ConstCmdMarket;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::map::ItemBuild;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
constexpr const char* kRequestHelp = "16";

// Puts the record where recordOf looks first, so a body built here can be sent back as a request.
// The record is not tested for null here; callers do that.
std::shared_ptr<SceneBody> recordBody(const std::shared_ptr<ItemBuild>& market) {
    auto body = std::make_shared<SceneBody>();
    body->records.push_back(market);
    return body;
}

void send(const char* type, std::shared_ptr<SceneBody> body) {
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::MarketCommand, std::move(body), type);
}

// Outcome notices are told apart by their name alone, so they carry no type, unlike the requests
// sent through send.
void sendBare(const char* name, std::shared_ptr<SceneBody> body) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body));
}

// The list may be an array or an object with keyed entries, and both are searched. Any other
// value, such as null, counts as holding no helper.
bool hasHelper(const Value& list, const std::string& oid) {
    bool found = false;
    auto test = [&](const Value& f) { found = found || f["oid"].toString() == oid; };
    if (list.isArray())
        for (const auto& f : list.asArray())
            test(f);
    else if (list.isObject())
        for (const auto& key : list.asObject().keys())
            test(list[key]);
    return found;
}

// Hired helpers and those from a server reply both pass through here, so every entry built in this
// file has the "oid" that hasHelper compares.
Value helperValue(const me::model::vo::BuildFriend& f) {
    Value v = Value::object();
    v["oid"] = f.oid;
    v["name"] = f.name;
    v["img"] = f.img;
    v["pf"] = f.pf;
    return v;
}
}  // namespace

// A typed body is tried first: its record, then the record of its first building. Only when
// neither is there is the note resolved another way. The result can be null, so callers must test
// it.
std::shared_ptr<ItemBuild> CmdMarket::recordOf(const platform::mvc::Notification& note) {
    if (const auto body = note.bodyAs<SceneBody>()) {
        if (!body->records.empty() && body->records[0]) return body->records[0];
        if (!body->buildings.empty() && body->buildings[0]) return body->buildings[0]->itemBuild();
    }
    const auto resolved = me::view::scene::SceneBodies::resolve(note);
    return resolved && !resolved->buildings.empty() && resolved->buildings[0]
               ? resolved->buildings[0]->itemBuild()
               : nullptr;
}

// Accepts an array or a keyed object and always returns an array; entries that are not objects are
// skipped. The number is read after the last dash: an "oid" ending in "-2" gives createNpcUser(2),
// and one without a dash gives 0.
Value CmdMarket::friendsFromReply(const Value& reply) {
    Value list = Value::array();
    auto one = [&](const Value& entry) {
        if (!entry.isObject()) return;
        if (entry["pf"].toString() == "npc") {
            const std::string oid = entry["oid"].toString();
            const auto dash = oid.rfind('-');
            const std::int32_t n = dash == std::string::npos ? 0 : ConfigText::toInt(oid.substr(dash + 1));
            list.push(helperValue(UserProxy::createNpcUser(n)));
            return;
        }
        me::model::vo::BuildFriend f;
        f.oid = entry["oid"].toString();
        f.name = entry["name"].toString();
        f.img = entry["img"].toString();
        f.pf = entry["pf"].toString();
        list.push(helperValue(f));
    };
    if (reply.isArray())
        for (const auto& e : reply.asArray())
            one(e);
    else if (reply.isObject())
        for (const auto& key : reply.asObject().keys())
            one(reply[key]);
    return list;
}

// Type "g" reads "gold", any other type reads "food". The fraction is cut off and the value capped
// before the cast, since converting a double beyond the int32 range is undefined: 120.7 gives 120,
// 3e9 gives 2000000000. A negative or non-finite value gives the shown reward.
std::int32_t CmdMarket::goodsOfReply(const Value& reply, const std::string& type, std::int32_t shown) {
    if (!reply.isObject()) return shown;
    const double v = ConfigText::numberOf(reply, type == "g" ? "gold" : "food");
    return std::isfinite(v) && v >= 0 ? static_cast<std::int32_t>(std::min(std::trunc(v), 2e9)) : shown;
}

void CmdMarket::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::MarketCommand_callback || type == C::MarketCommand_show) {
        // A second registration would leave two mediators over one panel.
        if (f && !f->hasMediator(me::view::mediator::market::MdiMarket::NAME))
            f->registerMediator(std::make_shared<me::view::mediator::market::MdiMarket>(
                me::view::panel::market::UIMarket::getInstance()));
        // Only callback carries a record. A show, or a callback whose record is not found, sends
        // an empty body instead of one holding a null record.
        const auto market = type == C::MarketCommand_callback ? recordOf(note) : nullptr;
        sendNotification(type, market ? recordBody(market) : std::make_shared<SceneBody>());
    } else if (type == C::MarketCommand_hide) {
        // Sent before the removal so that the mediator is still registered when the notification
        // goes out.
        sendNotification(note.withName(C::MarketCommand_hide));
        if (f) f->removeMediator(me::view::mediator::market::MdiMarket::NAME);
    } else if (type == C::MarketCommand_close) {
        sendNotification(C::MarketCommand, Value::array(), C::MarketCommand_hide);
    } else if (type == C::MarketCommand_ok) {
        if (const auto market = recordOf(note)) askHelp(market);
    } else if (type == C::MarketCommand_take) {
        const auto body = note.bodyAs<SceneBody>();
        const auto market = recordOf(note);
        // The reward is the body's second value and is only the fallback for a reply that names no
        // amount; without a typed body it is 0.
        if (market) take(market, body ? ConfigText::toInt(body->value(1)) : 0);
    } else if (type == C::MarketCommand_buy) {
        const auto body = note.bodyAs<SceneBody>();
        const auto market = recordOf(note);
        // Needs the typed body as well as the record, because the helper number and the price are
        // its first and second values.
        if (market && body) buy(market, ConfigText::toInt(body->value(0)), ConfigText::toInt(body->value(1)));
    }
}

void CmdMarket::take(const std::shared_ptr<ItemBuild>& market, std::int32_t reward) {
    auto& scene = *SceneBase::getInstance();
    // State 2 is the one with goods ready. In any other state the server is not asked, and the
    // failure notice goes out directly.
    if (scene.getMarketState() != 2) {
        App::log().error(this, "the market has no goods to take");
        sendBare(C::MarketCommand_take_failed, recordBody(market));
        return;
    }
    // Copied before the call, so the reply is read for the run that was collected even if the
    // record changes meanwhile.
    const std::string runType = market->markettype;
    me::model::proxy::BuildProxy::getInstance().collectBuild(
        market->index,
        [runType, reward](const Value& reply) {
            // Two requests can both pass the check in take before either is answered, so the state
            // is tested again here, before anything is credited.
            auto& s = *SceneBase::getInstance();
            // A second answer for goods already taken credits nothing.
            if (s.getMarketState() != 2) return;
            const std::int32_t goods = goodsOfReply(reply, runType, reward);
            App::log().info("CmdMarket", "market goods taken:", goods, runType);
            s.marketCollect(goods);
            send(C::MarketCommand_hide, std::make_shared<SceneBody>());
        },
        [market](const Value&) { sendBare(C::MarketCommand_take_failed, recordBody(market)); });
}

void CmdMarket::buy(const std::shared_ptr<ItemBuild>& market, std::int32_t number, double price) {
    // A request whose number is not the next one (sent twice, or stale) hires nobody.
    if (number != UserProxy::getNpcIndex(*market) || number < 1 || number > 3) {
        App::log().error(this, "hire of helper", number, "is not the next one");
        sendBare(C::MarketCommand_buy_failed, recordBody(market));
        return;
    }
    // Built before the call, so the reply adds exactly the helper that was asked for. The check
    // above limits the number to 1 to 3.
    const auto helper = UserProxy::createNpcUser(number);
    // An unaffordable price ends here, before the server is asked, with the same notice as a
    // refused hire.
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, price)) {
        sendBare(C::MarketCommand_buy_failed, recordBody(market));
        return;
    }
    UserProxy::getInstance().buyNpcFriends(
        ConfigText::toInt(market->index), std::to_string(number),
        [market, helper, price](const Value&) {
            // Must stay ahead of the charge: a second acceptance for the same helper then neither
            // takes the price again nor adds a duplicate.
            if (hasHelper(market->friendarr, helper.oid)) return;
            UserProxy::getInstance().changeUserInfo("c", -price);
            // A record without a usable list starts an empty array, so the push below has
            // something to add to.
            if (!market->friendarr.isArray() && !market->friendarr.isObject())
                market->friendarr = Value::array();
            // The list keeps the shape it has. A keyed list with two entries gets the new helper
            // under "3", which relies on its keys running from 1 without gaps.
            if (market->friendarr.isArray())
                market->friendarr.push(helperValue(helper));
            else
                market->friendarr[std::to_string(market->friendarr.size() + 1)] = helperValue(helper);
            sendBare(C::MarketCommand_buy, recordBody(market));
        },
        [market](const Value&) { sendBare(C::MarketCommand_buy_failed, recordBody(market)); });
}

void CmdMarket::askHelp(const std::shared_ptr<ItemBuild>& market) {
    // Uses the first message with the help id and passes the market's index along with the
    // request. When none matches, no request is shown, but the panel is closed all the same.
    for (const auto& m : me::model::proxy::SendMessageProxy::getInstance().sendMessageArr())
        if (m && m->id == kRequestHelp) {
            fw::utils::JSFunction::showSendRequest(m->name, m->img, m->desc,
                                                   ConfigText::toInt(market->index));
            break;
        }
    sendNotification(C::MarketCommand, Value::array(), C::MarketCommand_hide);
}

}  // namespace me::controller::command::market
