/*
 * Turns text and loosely typed values into numbers, texts and booleans. convert picks the
 * conversion for a property kind; its integer kinds chain toReal with the 32-bit wrap, so text,
 * booleans and null reach an integer by way of a double. Unreadable text raises no error: it
 * becomes not-a-number, which the integer step turns into 0.
 */
#include "osvan/core/utils/ValueConvert.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace osvan::core::utils {

using platform::data::Value;

namespace {

// Plain comparisons, so the result does not depend on the locale and a negative char simply fails
// to match.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True when s is a whole decimal literal: [+-] digits [. digits] [e [+-] digits], at least one digit.
bool isDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "+" fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++exp;
        if (exp == 0) return false;
    }
    // Anything left over rejects the whole text: "12px" is no number, though strtod alone would
    // read 12 from it.
    return i == s.size();
}

}  // namespace

double ValueConvert::parseNumber(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return 0;
    // A bare "0x" falls through to isDecimal and is rejected, as is a signed form such as "-0x10".
    // The digits add up in a double, so long values do not wrap but lose precision beyond 2^53.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double v = 0;
        for (char c : text.substr(2)) {
            const int d = hexDigit(c);
            if (d < 0) return std::numeric_limits<double>::quiet_NaN();
            v = v * 16 + d;
        }
        return v;
    }
    // This check also keeps out spellings that strtod accepts by itself, such as "inf" and "nan".
    if (!isDecimal(text)) return std::numeric_limits<double>::quiet_NaN();
    // strtod needs a terminating zero, which a string_view does not promise, hence the
    // std::string.
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::int32_t ValueConvert::toInt32(double v) {
    // Reuses the unsigned wrap and reads the same bits as signed: 4294967295 gives -1.
    return static_cast<std::int32_t>(toUint32(v));
}

std::uint32_t ValueConvert::toUint32(double v) {
    if (!std::isfinite(v)) return 0;
    // fmod keeps the sign of its first operand, so negatives are lifted by 2^32: -1.5 is cut to -1
    // and becomes 4294967295. Without this reduction the cast of an out-of-range double would be
    // undefined.
    double m = std::fmod(std::trunc(v), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

double ValueConvert::roundHalfUp(double v) {
    // std::round differs here: it moves halves away from zero and would give -3 for -2.5.
    return std::floor(v + 0.5);
}

double ValueConvert::toReal(const Value& v) {
    switch (v.type()) {
        case Value::Type::Boolean:
            return v.asBool() ? 1 : 0;
        case Value::Type::Int:
        case Value::Type::Number:
            return v.asNumber();
        case Value::Type::String:
            return parseNumber(v.asString());
        case Value::Type::Null:
            return 0;
        // Undefined ends up here, unlike null, which counts as 0.
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

std::string ValueConvert::toText(const Value& v) {
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isNull()) return "null";
    return v.toString();
}

bool ValueConvert::toBool(const Value& v) {
    // Only emptiness counts, so the texts "false" and "0" are true. Layout text that has passed
    // through attributeValue already carries "false" as a boolean.
    if (v.isString()) return !v.asString().empty();
    return v.toBoolean();
}

Value ValueConvert::convert(const Value& v, PropKind kind) {
    switch (kind) {
        case PropKind::Text:
            return Value(toText(v));
        case PropKind::Real:
            return Value(toReal(v));
        case PropKind::Int:
            return Value(static_cast<std::int64_t>(toInt32(toReal(v))));
        case PropKind::Uint:
            // The 64-bit integer holds the whole unsigned range, so 4294967295 stays positive.
            return Value(static_cast<std::int64_t>(toUint32(toReal(v))));
        case PropKind::Bool:
            return Value(toBool(v));
        case PropKind::Any:
            break;
    }
    return v;
}

Value ValueConvert::attributeValue(std::string_view text) {
    // The match is exact: "True" or " true" stays text.
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    return Value(text);
}

}  // namespace osvan::core::utils
