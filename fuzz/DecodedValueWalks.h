#pragma once
// What every decoding target does with what it decoded: the walks the client makes of a reply
// (its log line, a private copy) must end within their budgets, however the parts are shared.

#include <cstdlib>

#include "platform/data/Json.h"
#include "platform/data/Value.h"

namespace fuzz_support {

inline void walkDecoded(const platform::data::Value& v) {
    using platform::data::Json;
    try {
        (void)Json::stringify(v, false, 1u << 20);
    } catch (const platform::data::JsonError&) {
    }
    if (Json::stringifyCut(v, 8000).size() > 8000) std::abort();
    try {
        (void)v.toString();
    } catch (const platform::data::ValueLimitError&) {
    }
    const platform::data::Value copy = v.clone();
    try {
        if (!copy.equals(v)) std::abort();
    } catch (const platform::data::ValueLimitError&) {
    }
}

}  // namespace fuzz_support
