#pragma once
// The static defaults that every control reads when it is made.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace osvan::core::components {

class Styles {
  public:
    static inline std::optional<std::string> fontName;
    // Nine-slice grid: left, top, right, bottom, and 1 to tile the edges and centre.
    static inline const platform::data::Value defaultSizeGrid = platform::data::Value::array({4, 4, 4, 4, 0});
    static inline std::int32_t fontSize = 12;
    static inline bool embedFonts = false;
    static inline std::uint32_t labelColor = 0x000000;
    // Colour, alpha, blur x, blur y, strength, quality.
    static inline const platform::data::Value labelStroke =
        platform::data::Value::array({0x170702, 0.8, 2, 2, 10, 1});
    static inline const platform::data::Value labelMargin = platform::data::Value::array({0, 0, 0, 0});
    static inline std::int32_t buttonStateNum = 1;
    static inline const platform::data::Value buttonLabelColors =
        platform::data::Value::array({0x32556B, 0x32556B, 0x32556B, 0xC0C0C0});
    static inline const platform::data::Value buttonLabelMargin = platform::data::Value::array({0, 0, 0, 0});
    static inline const platform::data::Value linkLabelColors =
        platform::data::Value::array({0x0080C0, 0xFF8000, 0x800000, 0xC0C0C0});
    // Hover fill and text, item text, list border, list fill.
    static inline const platform::data::Value comboBoxItemColors =
        platform::data::Value::array({0x5E95B6, 0xFFFFFF, 0x000000, 0x8FA4B1, 0xFFFFFF});
    static inline std::int32_t scrollBarMinNum = 15;
    static inline std::int32_t scrollBarDelayTime = 500;
    static inline std::uint32_t tipTextColor = 0x000000;
    static inline std::uint32_t tipBorderColor = 0xC0C0C0;
    static inline std::uint32_t tipBgColor = 0xFFFFFF;
    static inline bool smoothing = true;
};

}  // namespace osvan::core::components
