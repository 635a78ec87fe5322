#pragma once
// Text helpers shared by the features.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace fw::utils {

class Sutil {
  public:
    // Fills "$1", "$2", ... with the arguments in order; a nil argument reads "null"; placeholders
    // beyond the arguments stay; no source gives "".
    static std::string repleaseTxt(const std::optional<std::string>& source,
                                   const std::vector<platform::data::Value>& args);
    // The text in an HTML font tag: colour as "#" and lower-case hex without leading zeros,
    // a size attribute only when size is not 0.
    static std::string colorText(std::string_view text, std::uint32_t color = 0xF1, int size = 0);
};

}  // namespace fw::utils
