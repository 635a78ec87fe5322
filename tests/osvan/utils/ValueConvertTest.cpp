/*
 * Checks how layout attribute texts become typed property values, and how the number helpers round
 * and wrap. Each row goes through two steps in a fixed order: attributeValue turns the raw text
 * into a Value, then convert brings that Value to the wanted kind. The order matters for "false",
 * which gives false for Bool only because the first step has already made it a boolean.
 */
#include "osvan/core/utils/ValueConvert.h"

#include <gtest/gtest.h>

#include <cmath>

using osvan::core::utils::PropKind;
using osvan::core::utils::ValueConvert;
using platform::data::Value;

namespace {

struct Case {
    const char* text;
    PropKind kind;
    // Compared with Value::equals, so the rows expecting NaN need it to treat two NaNs as equal,
    // which the == operator on doubles does not.
    Value expected;  // NaN stands for not-a-number
};

}  // namespace

// Attribute texts as the layout builder hands them: "true"/"false" first become booleans.
TEST(ValueConvert, AttributeTextsConvertToEveryPropertyKind) {
    const double nan = std::nan("");
    // Integer kinds cut toward zero and wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, and
    // -1 as Uint gives 2^32 - 1. Text that is no number gives NaN as Real but 0 as Int. For Bool,
    // "0" is true because it is a text that is not empty.
    const Case cases[] = {
        {"12.7", PropKind::Int, Value(12)},
        {"-3.7", PropKind::Int, Value(-3)},
        {"12.7", PropKind::Real, Value(12.7)},
        {"true", PropKind::Real, Value(1.0)},
        {"false", PropKind::Real, Value(0.0)},
        {"true", PropKind::Text, Value("true")},
        {"  42 ", PropKind::Real, Value(42.0)},
        {"", PropKind::Real, Value(0.0)},
        {"   ", PropKind::Real, Value(0.0)},
        {"abc", PropKind::Real, Value(nan)},
        {"12px", PropKind::Real, Value(nan)},
        {"1e3", PropKind::Real, Value(1000.0)},
        {"-.5", PropKind::Real, Value(-0.5)},
        {"0xFF0000", PropKind::Uint, Value(0xFF0000)},
        {"0xFF0000", PropKind::Int, Value(0xFF0000)},
        {"0xFFFFFFFF", PropKind::Int, Value(-1)},
        {"-1", PropKind::Uint, Value(4294967295LL)},
        {"4294967297", PropKind::Int, Value(1)},
        {"abc", PropKind::Int, Value(0)},
        {"0", PropKind::Bool, Value(true)},
        {"false", PropKind::Bool, Value(false)},
        {"", PropKind::Bool, Value(false)},
        {"0x", PropKind::Real, Value(nan)},
        {"0xG1", PropKind::Real, Value(nan)},
        {"Infinity", PropKind::Int, Value(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(static_cast<int>(c.kind)));
        const Value got = ValueConvert::convert(ValueConvert::attributeValue(c.text), c.kind);
        EXPECT_TRUE(got.equals(c.expected)) << got.toString();
    }
}

TEST(ValueConvert, AnyKeepsTheValueAndRoundingTakesHalvesUp) {
    EXPECT_TRUE(ValueConvert::convert(Value("x"), PropKind::Any).equals(Value("x")));
    EXPECT_EQ(ValueConvert::roundHalfUp(2.5), 3);
    // Halves go toward positive infinity, not away from zero, so -2.5 gives -2 where std::round
    // would give -3.
    EXPECT_EQ(ValueConvert::roundHalfUp(-2.5), -2);
    EXPECT_EQ(ValueConvert::toInt32(std::nan("")), 0);
    // 2^31 is one past the largest int and wraps to the smallest. The expected value is a
    // subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(ValueConvert::toInt32(2147483648.0), -2147483647 - 1);
}
