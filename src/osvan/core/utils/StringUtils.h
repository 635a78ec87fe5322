#pragma once
// Small text functions of the framework's components.

#include <optional>
#include <string>

#include "osvan/core/utils/ValueConvert.h"
#include "platform/data/Value.h"
#include "platform/display/Rectangle.h"

namespace osvan::core::utils {

class StringUtils {
  public:
    // A deep copy of arr whose first entries are replaced by the comma-separated parts of str
    // ("true"/"false" as booleans, or converted to `type` when given); missing parts keep the default.
    static platform::data::Value fillArray(const platform::data::Value& arr, const std::string& str,
                                           std::optional<PropKind> type = std::nullopt);
    // "x,y,width,height"; none (nullopt) for no rectangle.
    static std::optional<std::string> rectToString(const std::optional<platform::display::Rectangle>& rect);
    static bool isNotEmpty(const std::optional<std::string>& str) { return str && !str->empty(); }
};

}  // namespace osvan::core::utils
