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
    if (text.empty()) return empty();
    try {
        Value v = platform::data::Json::parse(text);
        if (wantList ? v.isArray() : v.isObject()) return v;
    } catch (const std::exception&) {
    }
    App::log().error(std::string(owner), std::string(wantList ? "bad JSON list" : "bad JSON object") +
                                             " in configuration: " + text);
    return empty();
}

std::int32_t ConfigText::toInt(const Value& v) {
    if (!v.isNumber() && !v.isString()) return 0;
    return static_cast<std::int32_t>(platform::data::record_detail::toUint32(v));
}

std::int32_t ConfigText::toInt(std::string_view text) {
    return static_cast<std::int32_t>(platform::data::record_detail::toUint32(Value::numberOfText(text)));
}

std::int32_t ConfigText::intOf(const Value& obj, std::string_view key) {
    return obj.isObject() ? toInt(obj.get(key)) : 0;
}

double ConfigText::numberOf(const Value& obj, std::string_view key) {
    if (!obj.isObject() || !obj.has(key)) return std::nan("");
    return obj.get(key).toNumber();
}

std::vector<std::string> ConfigText::split(const std::string& text, char separator) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace me::model::vo
