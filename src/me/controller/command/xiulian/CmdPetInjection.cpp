/*
 * Runs the qi-injection panel and its two server calls. An injection or breakthrough first checks
 * the body and the busy flag, then calls ZumbraProxy; its reply changes the local pet through
 * UIPanelPetInjection and only then notifies the views, so they draw the new state. The callbacks
 * run after execute has returned, so they hold what they need by value and reach the facade
 * through Facade::current().
 */
#include "me/controller/command/xiulian/CmdPetInjection.h"

#include <memory>
#include <vector>

#include "me/controller/command/constant/ConstCmdPetCultivate.h"
#include "me/controller/command/constant/ConstCmdPetInjection.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/view/mediator/xiulian/MdiPetInjection.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetInjection.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::xiulian {

using C = constant::ConstCmdPetInjection;
using me::model::proxy::ZumbraProxy;
using me::view::panel::xiulian::CultivateBody;
using me::view::panel::xiulian::UIPanelPetInjection;
using platform::data::Value;

namespace {
// Works without a command instance, which is what the reply callbacks need; with no current facade
// it sends nothing. A null body is fine for the hide requests.
void send(const char* name, std::shared_ptr<CultivateBody> body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
}  // namespace

void CmdPetInjection::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    // Null when the note carries some other body; the branches that need a pet or an item check
    // for that first.
    const auto body = note.bodyAs<CultivateBody>();
    using me::view::mediator::xiulian::MdiPetInjection;
    if (type == C::CmdPetInjection_show) {
        if (f && !f->hasMediator(MdiPetInjection::NAME))
            f->registerMediator(std::make_shared<MdiPetInjection>(UIPanelPetInjection::getInstance()));
        sendNotification(note.withName(C::CmdPetInjection_show));
    } else if (type == C::CmdPetInjection_hide) {
        sendNotification(note.withName(C::CmdPetInjection_hide));
        if (f) f->removeMediator(MdiPetInjection::NAME);
    } else if (type == C::CmdPetInjection_close) {
        send(C::CmdPetInjection, nullptr, C::CmdPetInjection_hide);
    } else if (type == C::CmdPetInjection_huoqudanyao) {
        // The where-to-get dialog takes the item and the road back.
        if (body) sendNotification("CmdItemGetAway", body, "ConstCmdItemGetAway_show");
    } else if (type == C::CmdPetInjection_callback) {
        // The panel is hidden first, then the scene is asked to close with "xiulian" as its view.
        // CmdPetScene reads that value as the cultivation tab, so it hides the map rather than
        // running the feed panel's close flow.
        send(C::CmdPetInjection, nullptr, C::CmdPetInjection_hide);
        auto close = std::make_shared<CultivateBody>();
        close->values = Value::array({"xiulian"});
        using S = constant::ConstCmdPetScene;
        send(S::CmdPetScene, close, S::CmdPetScene_close);
    } else if (type == C::CmdPetInjection_usedanyao) {
        // One static flag covers injection and breakthrough alike: while either waits for its
        // reply, a tap on the other is dropped too, without a message.
        if (!body || !body->pet || busy_) return;
        const auto pet = body->pet;
        // Copied before the call, so the reply is applied to the item that was asked for even if
        // the shared body has changed by then.
        const std::string id = body->itemId, letter = body->value(0).toString();
        std::vector<std::int32_t> needs;
        const Value list = body->value(1);
        // The second value holds the needed amounts as a list; anything that is no array leaves
        // needs empty.
        if (list.isArray())
            for (std::size_t i = 0; i < list.size(); ++i)
                needs.push_back(me::model::vo::ConfigText::toInt(list[i]));
        busy_ = true;
        ZumbraProxy::getInstance().zumbraInjection(
            pet->index, id, letter,
            [body, pet, id, letter, needs](const Value& reply) {
                // Cleared in both callbacks. A path that left it set would block every later
                // injection and breakthrough, as the flag outlives the command.
                busy_ = false;
                UIPanelPetInjection::mirrorInjection(*pet, id, letter, needs, reply);
                // The mediator fills the panel again.
                if (auto* f = platform::mvc::Facade::current())
                    f->sendNotification(C::CmdPetInjection_usedanyao, body);
            },
            [](const Value&) { busy_ = false; });
    } else if (type == C::CmdPetInjection_breakThrough) {
        if (!body || !body->pet || busy_) return;
        const auto pet = body->pet;
        const std::string id = body->itemId;
        busy_ = true;
        ZumbraProxy::getInstance().zumbraBreak(
            pet->index, id,
            [pet, id](const Value& reply) {
                busy_ = false;
                // A reply that is no string counts as an empty result, which still goes through
                // the mirror and on to the map.
                const std::string result = reply.isString() ? reply.asString() : std::string();
                UIPanelPetInjection::mirrorBreak(*pet, id, result);
                // The panel closes whatever the result says; the map then gets the pet with the
                // result as value 0, for example ["succeed"], through CmdPetCultivate's refresh.
                send(C::CmdPetInjection, nullptr, C::CmdPetInjection_hide);
                auto outcome = std::make_shared<CultivateBody>();
                outcome->pet = pet;
                outcome->values = Value::array({result});
                using M = constant::ConstCmdPetCultivate;
                send(M::CmdPetCultivate, outcome, M::CmdPetCultivate_refresh);
            },
            [](const Value&) { busy_ = false; });
    }
}

}  // namespace me::controller::command::xiulian
