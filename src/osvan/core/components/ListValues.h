#pragma once
// Conversions between the controls' comma lists (margins, colours, grids) and their typed forms.

#include <array>
#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace osvan::core::components {

class ListValues {
  public:
    static std::array<int, 4> ints4(const platform::data::Value& list);
    static std::array<std::uint32_t, 4> colors4(const platform::data::Value& list);
    static platform::data::Value list(const std::array<int, 4>& a);
    static platform::data::Value list(const std::array<std::uint32_t, 4>& a);
    // The entries' texts joined by ",".
    static std::string join(const platform::data::Value& list);
};

}  // namespace osvan::core::components
