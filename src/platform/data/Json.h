#pragma once
// JSON text to and from Value (RapidJSON underneath, no second tree).

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace platform::data {

class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Json {
  public:
    // Nesting deeper than this is refused, in both directions.
    static constexpr int kMaxDepth = 512;

    // Integral numbers that fit 64 bits become Int, all others Number. Objects keep their order.
    static Value parse(std::string_view text);
    // As the original runtime's JSON.stringify: undefined members are skipped, undefined array
    // elements, NaN and infinities become null; dates write their epoch milliseconds; bytes write null.
    static std::string stringify(const Value& v, bool pretty = false);
};

}  // namespace platform::data
