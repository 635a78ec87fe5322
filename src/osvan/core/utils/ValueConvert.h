#pragma once
// Conversion of layout texts and data values to the types of component properties, in the manner
// of the scripting runtime the layouts were written for: a text that spells no number is
// not-a-number, an integer wraps into 32 bits, a non-empty text is true.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace osvan::core::utils {

// The six kinds of property that layout attributes and keyed data can set.
enum class PropKind { Text, Real, Int, Uint, Bool, Any };

class ValueConvert {
  public:
    // White space around is ignored; "" and blanks give 0; decimal with sign, fraction and
    // exponent, or hexadecimal after "0x"; anything else gives not-a-number.
    static double parseNumber(std::string_view text);
    // Cut toward zero and wrapped into 32 bits; not-a-number and the infinities give 0.
    static std::int32_t toInt32(double v);
    static std::uint32_t toUint32(double v);
    // Nearest whole number, halves up (-2.5 gives -2).
    static double roundHalfUp(double v);

    static double toReal(const platform::data::Value& v);
    static std::string toText(const platform::data::Value& v);
    static bool toBool(const platform::data::Value& v);

    // A value converted to the kind: a Text, Number, Int (for both integer kinds) or Boolean
    // value; Any keeps the value as it is.
    static platform::data::Value convert(const platform::data::Value& v, PropKind kind);
    // The layout builder's first step: exactly "true" and "false" become booleans.
    static platform::data::Value attributeValue(std::string_view text);
};

}  // namespace osvan::core::utils
