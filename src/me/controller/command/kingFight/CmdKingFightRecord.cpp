/*
 * Serves the kings list in its normal and super forms, which share one mediator and one panel. A
 * history request names an element, and the callback cuts the reply down to that element's entries
 * and sends them back to this command under the matching callback type. The command then re-sends
 * that type as a notification name for the listeners.
 */
#include "me/controller/command/kingFight/CmdKingFightRecord.h"

#include "me/controller/command/kingFight/ConstCmdKingFightRecord.h"
#include "me/controller/command/kingFight/KingNote.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/mediator/kingFight/MdiKingFightRecord.h"
#include "me/view/panel/kingFight/UIPanelKingFightRecord.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::kingFight {

using C = ConstCmdKingFightRecord;
using me::model::proxy::FightProxy;
using platform::data::Value;

namespace {
// The entries under the requested element, or none.
Value entriesOf(const Value& reply, const std::string& element) {
    // The result is an array whatever the reply looks like, so the receiver can go through it
    // without checking: a missing element or one of another type gives an empty list.
    if (!reply.isObject() || !reply[element].isArray()) return Value::array();
    return reply[element];
}
}  // namespace

void CmdKingFightRecord::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::kingFight::MdiKingFightRecord;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    auto* f = facade();
    // Registering and removing the mediator both need the facade, so without one the whole
    // notification is dropped, history requests included.
    if (!f) return;
    if (type == C::RecordKingFightCommand_show ||
        type == C::RecordKingFightCommand_showSuperKingFightRecord) {
        // Both openings use the same mediator, so going from one to the other does not register it
        // twice. The type sent afterwards tells the two apart.
        if (!f->hasMediator(MdiKingFightRecord::NAME))
            f->registerMediator(std::make_shared<MdiKingFightRecord>(
                me::view::panel::kingFight::UIPanelKingFightRecord::getInstance()));
        sendNotification(type, body);
    } else if (type == C::RecordKingFightCommand_hide) {
        // Sent before the removal, while the mediator can still receive it.
        sendNotification(type, body);
        f->removeMediator(MdiKingFightRecord::NAME);
    } else if (type == C::RecordKingFightCommand_requestKingRecord ||
               type == C::RecordKingFightCommand_requestSuperKingRecord) {
        const Value e = KingNote::first(body);
        const std::string element = e.isString() ? e.asString() : std::string();
        const bool super = type == C::RecordKingFightCommand_requestSuperKingRecord;
        // One callback serves both histories. It captures the element and the flag by value
        // because they are locals of execute, which may have returned when the reply comes.
        auto done = [element, super](const Value& reply) {
            KingNote::send(C::KingFightCommand_Record, entriesOf(reply, element),
                           super ? C::RecordKingFightCommand_requestSuperKingRecord_callBack
                                 : C::RecordKingFightCommand_callback);
        };
        if (super)
            FightProxy::getInstance().superKingFightHistory(done);
        else
            FightProxy::getInstance().kingFightHistory(done);
    } else if (type == C::RecordKingFightCommand_callback ||
               type == C::RecordKingFightCommand_requestSuperKingRecord_callBack) {
        sendNotification(type, body);
    }
}

}  // namespace me::controller::command::kingFight
