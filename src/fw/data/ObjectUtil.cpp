/*
 * Converts between dynamic objects and parallel arrays; getKeys and getValues walk the members in
 * the same order, so index i in both results belongs to one member, and a non-object gives an
 * empty array.
 */
#include "fw/data/ObjectUtil.h"

#include <stdexcept>

namespace fw::data {

using platform::data::Value;

void ObjectUtil::list(const Value& values, Value& obj, const Value& keys) {
    if (!values.isArray() || !keys.isArray())
        throw std::invalid_argument("list function's first and third param can not be null or undefined!");
    // A non-object is replaced in the caller's variable; an existing object keeps the members that
    // keys does not name.
    if (!obj.isObject()) obj = Value::object();
    for (std::size_t i = 0; i < keys.size(); ++i)
        obj.set(keys[i].toString(), i < values.size() ? values[i] : Value());
}

Value ObjectUtil::getKeys(const Value& obj) {
    Value out = Value::array();
    if (obj.isObject())
        for (const auto& m : obj.asObject().members())
            out.push(Value(m.first));
    return out;
}

Value ObjectUtil::getValues(const Value& obj) {
    Value out = Value::array();
    if (obj.isObject())
        for (const auto& m : obj.asObject().members())
            out.push(m.second);
    return out;
}

}  // namespace fw::data
