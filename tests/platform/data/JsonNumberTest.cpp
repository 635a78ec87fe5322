#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/data/Json.h"

using platform::data::Json;
using platform::data::JsonError;
using platform::data::Value;

namespace {

TEST(JsonNumbers, IntegersStayIntAndOthersBecomeNumbers) {
    struct Case {
        const char* text;
        Value::Type type;
        double value;
    };
    const Case cases[] = {
        {"12", Value::Type::Int, 12},
        {"-0", Value::Type::Int, 0},
        {"-9223372036854775808", Value::Type::Int, -9223372036854775808.0},
        {"9223372036854775808", Value::Type::Number, 9223372036854775808.0},
        {"18446744073709551616", Value::Type::Number, 18446744073709551616.0},
        {"1E2", Value::Type::Number, 100},
        {"0.1", Value::Type::Number, 0.1},
        {"1e-400", Value::Type::Number, 0},
    };
    for (const auto& c : cases) {
        Value v = Json::parse(c.text);
        EXPECT_EQ(v.type(), c.type) << c.text;
        EXPECT_EQ(v.asNumber(), c.value) << c.text;
    }
    for (const char* bad : {"1e400", "01", "1.", "-", "1e", "0x10"})
        EXPECT_THROW(Json::parse(bad), JsonError) << bad;
}

// Long mantissas with large exponents once made the library's own conversion read out of bounds.
TEST(JsonNumbers, LongMantissasWithLargeExponentsParse) {
    std::string tiny = "909210745999254744444." + std::string(200, '3') + std::string(60, '0') + "99459E-474";
    Value v = Json::parse("[" + tiny + "]");
    EXPECT_EQ(v[0].asNumber(), 0.0);
    std::string exact = "0." + std::string(30, '0') + std::string(300, '1') + "E-250";
    EXPECT_EQ(Json::parse(exact).asNumber(), std::strtod(exact.c_str(), nullptr));
}

}  // namespace
