/*
 * Reads configuration cells leniently, so that a bad cell gives a fallback value and the caller
 * carries on. object() and list() share parsed(), where one flag picks both the accepted type and
 * the empty fallback. intOf() gives 0 when it is not handed an object, while numberOf() gives
 * not-a-number for an absent member, so its callers can tell absence from 0.
 */
#include "me/model/vo/ConfigText.h"

#include <cmath>
#include <exception>

#include "App.h"
#include "platform/data/Json.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo {

using platform::data::Value;

Value ConfigText::object(const std::string& text, std::string_view owner) {
    return parsed(text, owner, false);
}

Value ConfigText::list(const std::string& text, std::string_view owner) {
    return parsed(text, owner, true);
}

Value ConfigText::parsed(const std::string& text, std::string_view owner, bool wantList) {
    const auto empty = [&] { return wantList ? Value::array() : Value::object(); };
    // An unset cell is normal, so it returns before the parser and leaves no log entry.
    if (text.empty()) return empty();
    try {
        Value v = platform::data::Json::parse(text);
        if (wantList ? v.isArray() : v.isObject()) return v;
    } catch (const std::exception&) {
    }
    // Reached by a parse failure and also by valid JSON of the wrong kind, such as "[1]" given to
    // object().
    App::log().error(std::string(owner), std::string(wantList ? "bad JSON list" : "bad JSON object") +
                                             " in configuration: " + text);
    return empty();
}

std::int32_t ConfigText::toInt(const Value& v) {
    if (!v.isNumber() && !v.isString()) return 0;
    return static_cast<std::int32_t>(platform::data::record_detail::toUint32(v));
}

std::int32_t ConfigText::toInt(std::string_view text) {
    // Most cells are a few plain digits: read at once, the same value the number reader gives.
    if (!text.empty() && text.size() <= 9) {
        std::int32_t v = 0;
        std::size_t i = 0;
        // Nine digits reach 999999999 at most, below the int32 limit, so v cannot overflow; "12a"
        // stops at i = 2 and goes on to the number reader.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            v = v * 10 + (text[i] - '0');
        if (i == text.size()) return v;
    }
    return static_cast<std::int32_t>(platform::data::record_detail::toUint32(Value::numberOfText(text)));
}

// The member is read where it is (a missing one reads as undefined), not copied out.
std::int32_t ConfigText::intOf(const Value& obj, std::string_view key) {
    return obj.isObject() ? toInt(obj[key]) : 0;
}

double ConfigText::numberOf(const Value& obj, std::string_view key) {
    if (!obj.isObject()) return std::nan("");
    const Value* member = obj.asObject().get(key);
    return member ? member->toNumber() : std::nan("");
}

std::vector<std::string> ConfigText::split(const std::string& text, char separator) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        // Empty pieces are kept: "a,,b" gives three entries and "a," gives two.
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace me::model::vo
