#pragma once
// The mediators' turn of a panel callback into its command's type: the first route whose
// callback matches sends the command with the callback's arguments as the body.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/data/Value.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::kingFight {

struct KingRoutes {
    using Route = std::pair<const char*, const char*>;
    static bool send(const char* command, const std::string& callback, const platform::data::Value& paras,
                     std::initializer_list<Route> routes) {
        for (const auto& [name, type] : routes)
            if (callback == name) {
                if (auto* hub = platform::mvc::Facade::current()) hub->sendNotification(command, paras, type);
                return true;
            }
        return false;
    }
    // A whole number of a body, 0 for anything that is not a finite number.
    static std::int32_t intOf(const platform::data::Value& v) {
        const double d = v.isNumber() || v.isString() ? v.toNumber() : 0;
        return std::isfinite(d) && std::fabs(d) < 2e9 ? static_cast<std::int32_t>(d) : 0;
    }
    static platform::data::Value first(const platform::data::Value& body) {
        if (body.isArray()) return body.size() > 0 ? body[0] : platform::data::Value::null();
        return body;
    }
};

}  // namespace me::view::mediator::kingFight
