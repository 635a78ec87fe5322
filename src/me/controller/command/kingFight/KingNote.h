#pragma once
// A notification sent from a reply callback, after the command that made the call has gone.

#include "platform/data/Value.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::kingFight {

struct KingNote {
    static void send(const char* name, const platform::data::Value& body, const char* type) {
        if (auto* hub = platform::mvc::Facade::current()) hub->sendNotification(name, body, type);
    }
    // The first element of a body that is a list, else the body itself.
    static platform::data::Value first(const platform::data::Value& body) {
        if (body.isArray()) return body.size() > 0 ? body[0] : platform::data::Value::null();
        return body;
    }
};

}  // namespace me::controller::command::kingFight
