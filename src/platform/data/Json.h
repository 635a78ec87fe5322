#pragma once
// JSON text to and from Value (RapidJSON underneath, no second tree).

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
    // Values one parse may build, whatever the text's size.
    static constexpr std::size_t kMaxValues = 4u * 1024 * 1024;
    // Text one write may produce: shared parts are written out each time they are met.
    static constexpr std::size_t kMaxText = 64u * 1024 * 1024;

    // Integral numbers that fit 64 bits become Int, all others Number. Objects keep their order; of
    // a repeated name the last value counts, at the first one's place. JsonError past maxValues.
    static Value parse(std::string_view text, std::size_t maxValues = kMaxValues);
    // The same for bytes handed over, decoded where they lie (no copy of the text).
    static Value parse(std::vector<std::uint8_t>&& bytes, std::size_t maxValues = kMaxValues);
    // As the original runtime's JSON.stringify: undefined members are skipped, undefined array
    // elements, NaN and infinities become null; dates write their epoch milliseconds; bytes write null.
    // JsonError when the text would pass maxBytes.
    static std::string stringify(const Value& v, bool pretty = false, std::size_t maxBytes = kMaxText);
    // The compact text cut to at most maxBytes (at a character boundary), the walk stopping there:
    // for log lines of whatever a server sent.
    static std::string stringifyCut(const Value& v, std::size_t maxBytes);
};

}  // namespace platform::data
