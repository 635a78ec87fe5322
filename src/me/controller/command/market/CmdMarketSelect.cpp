/*
 * Opens and closes the choice between a food and a gold run and starts the chosen one. execute
 * takes the record from CmdMarket::recordOf and passes it to start with the run's letter. Once the
 * server accepts, start hands over to the running market by sending that command's callback and
 * show. The reply callbacks capture the record and the type, not the command, so they do not
 * depend on the instance still existing.
 */
#include "me/controller/command/market/CmdMarketSelect.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdMarket.h"
#include "me/controller/command/constant/ConstCmdMarketSelect.h"
#include "me/controller/command/market/CmdMarket.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/market/MdiMarketSelect.h"
#include "me/view/panel/market/UIMarketSelect.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::market {

using C = constant::ConstCmdMarketSelect;
using M = constant::ConstCmdMarket;
using me::model::vo::map::ItemBuild;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
// A null record gives an empty body, so whoever receives it finds no record instead of a null one.
std::shared_ptr<SceneBody> recordBody(const std::shared_ptr<ItemBuild>& market) {
    auto body = std::make_shared<SceneBody>();
    if (market) body->records.push_back(market);
    return body;
}

void send(const char* name, const char* type, std::shared_ptr<SceneBody> body) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
}  // namespace

void CmdMarketSelect::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::MarketSelectCommand_callback || type == C::MarketSelectCommand_show) {
        // A repeated callback or show reuses the registered mediator, so the panel does not get a
        // second one.
        if (f && !f->hasMediator(me::view::mediator::market::MdiMarketSelect::NAME))
            f->registerMediator(std::make_shared<me::view::mediator::market::MdiMarketSelect>(
                me::view::panel::market::UIMarketSelect::getInstance()));
        sendNotification(
            type, recordBody(type == C::MarketSelectCommand_callback ? CmdMarket::recordOf(note) : nullptr));
    } else if (type == C::MarketSelectCommand_hide) {
        // The notification precedes the removal; the other way round the mediator would no longer
        // be there for it.
        sendNotification(note.withName(C::MarketSelectCommand_hide));
        if (f) f->removeMediator(me::view::mediator::market::MdiMarketSelect::NAME);
    } else if (type == C::MarketSelectCommand_close) {
        sendNotification(C::MarketSelectCommand, Value::array(), C::MarketSelectCommand_hide);
    } else if (type == C::MarketSelectCommand_food || type == C::MarketSelectCommand_money) {
        const auto market = CmdMarket::recordOf(note);
        // The same letters are later read by CmdMarket::goodsOfReply, where "g" selects the gold
        // amount, so the two places must agree.
        if (market) start(market, type == C::MarketSelectCommand_food ? "f" : "g");
    }
}

void CmdMarketSelect::start(const std::shared_ptr<ItemBuild>& market, const std::string& type) {
    // 0 is the idle state; any other value returns before the server is asked and leaves the
    // current run untouched.
    if (SceneBase::getInstance()->getMarketState() != 0) {
        App::log().error(this, "a market run is already under way");
        return;
    }
    me::model::proxy::BuildProxy::getInstance().beginDragonMarket(
        market->index, type,
        [market, type](const Value&) {
            // The countdown runs from the acceptance.
            SceneBase::getInstance()->setMarkettype(type);
            send(C::MarketSelectCommand, C::MarketSelectCommand_hide, std::make_shared<SceneBody>());
            // Emptied before the record is handed on, so helpers of an earlier run do not show up
            // in the new one.
            market->friendarr = Value::array();
            // The callback goes first because it carries the record; the show after it has an
            // empty body and finds the mediator already registered.
            send(M::MarketCommand, M::MarketCommand_callback, recordBody(market));
            send(M::MarketCommand, M::MarketCommand_show, std::make_shared<SceneBody>());
        },
        [](const Value&) { send(C::MarketSelectCommand_failed, "", std::make_shared<SceneBody>()); });
}

}  // namespace me::controller::command::market
