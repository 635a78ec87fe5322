#pragma once
// A list of taken-reward flags as the server sends it: element k-1 truthy when level k's reward is
// taken. Missing elements are not taken; marking one past the end grows the list.

#include <cstdint>

#include "platform/data/Value.h"

namespace me::model::vo::huodong {

struct RewardFlags {
    static bool taken(const platform::data::Value& flags, std::int32_t level) {
        if (!flags.isArray() || level < 1 || static_cast<std::size_t>(level) > flags.size()) return false;
        const auto& v = flags[static_cast<std::size_t>(level - 1)];
        if (v.isBool()) return v.asBool();
        if (v.isString()) return !v.asString().empty() && v.asString() != "0";
        return !v.isNil() && v.toInt() != 0;
    }
    static void mark(platform::data::Value& flags, std::int32_t level) {
        if (level < 1) return;
        if (!flags.isArray()) flags = platform::data::Value::array();
        while (flags.size() < static_cast<std::size_t>(level))
            flags.asArray().push_back(platform::data::Value(0));
        flags.asArray()[static_cast<std::size_t>(level - 1)] = platform::data::Value(1);
    }
};

}  // namespace me::model::vo::huodong
