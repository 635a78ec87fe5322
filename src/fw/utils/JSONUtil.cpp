#include "fw/utils/JSONUtil.h"

namespace fw::utils {

using platform::data::Json;
using platform::data::Value;

namespace {

// Members first, then the holder, as JSON.parse walks.
Value revive(const Value& holder, const std::string& key, const JSONUtil::Reviver& reviver) {
    Value v = holder.isArray() ? holder[static_cast<std::size_t>(std::stoul(key))] : holder[key];
    if (v.isArray()) {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = revive(v, std::to_string(i), reviver);
    } else if (v.isObject()) {
        for (const auto& k : v.asObject().keys()) {
            Value r = revive(v, k, reviver);
            if (r.isUndefined())
                v.remove(k);
            else
                v.set(k, r);
        }
    }
    return reviver(key, v);
}

}  // namespace

Value JSONUtil::decode(std::string_view text, bool /*strict*/, const Reviver& reviver) {
    Value v = Json::parse(text);
    if (!reviver) return v;
    Value root = Value::object({{"", v}});
    return revive(root, "", reviver);
}

std::string JSONUtil::encode(const Value& value) {
    return Json::stringify(value);
}

Value JSONUtil::toArray(const Value& source) {
    if (source.isNil()) return Value::array();
    if (source.isArray()) return source;
    return Value::array({source});
}

void JSONUtil::copyInto(const FieldIndex& index, const Value& element, void* record) {
    if (!element.isObject()) return;
    for (const auto& [key, value] : element.asObject().members()) {
        auto it = index.find(key);
        if (it == index.end()) continue;
        try {
            it->second->set(record, value);
        } catch (const platform::data::RecordError&) {
            // Keeps its default: an object where a list is declared cannot be used either way.
        }
    }
}

}  // namespace fw::utils
