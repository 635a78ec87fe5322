/*
 * Converts value lists to fixed arrays of four and back, and joins a list's texts into one.
 */
#include "osvan/core/components/ListValues.h"

#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::ValueConvert;

std::array<int, 4> ListValues::ints4(const Value& list) {
    std::array<int, 4> out{};
    // Missing entries stay 0 and extra ones are ignored: a list of 5 and 6 gives 5, 6, 0, 0.
    for (std::size_t i = 0; i < out.size() && i < list.size(); ++i)
        out[i] = ValueConvert::toInt32(ValueConvert::toReal(list[i]));
    return out;
}

std::array<std::uint32_t, 4> ListValues::colors4(const Value& list) {
    std::array<std::uint32_t, 4> out{};
    for (std::size_t i = 0; i < out.size() && i < list.size(); ++i)
        out[i] = ValueConvert::toUint32(ValueConvert::toReal(list[i]));
    return out;
}

Value ListValues::list(const std::array<int, 4>& a) {
    return Value::array({a[0], a[1], a[2], a[3]});
}

Value ListValues::list(const std::array<std::uint32_t, 4>& a) {
    return Value::array({a[0], a[1], a[2], a[3]});
}

std::string ListValues::join(const Value& list) {
    std::string out;
    if (!list.isArray()) return out;
    // The comma goes before every entry but the first, so no comma trails; an empty list gives an
    // empty text.
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + list[i].toString();
    return out;
}

}  // namespace osvan::core::components
