/*
 * Lays comma-separated text over an array of defaults, using ObjectUtils for the copy and
 * ValueConvert for the entries, and writes rectangles as text.
 */
#include "osvan/core/utils/StringUtils.h"

#include <vector>

#include "osvan/core/utils/ObjectUtils.h"

namespace osvan::core::utils {

using platform::data::Value;

Value StringUtils::fillArray(const Value& arr, const std::string& str, std::optional<PropKind> type) {
    Value copy = ObjectUtils::clone(arr);
    if (str.empty() || !copy.isArray()) return copy;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept: "4,,6" gives "4", "" and "6", and a trailing comma adds an empty last
    // part. An empty part still replaces its default, with 0 for an integer type.
    while (true) {
        const auto comma = str.find(',', start);
        parts.push_back(str.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The array never changes length: surplus parts are dropped. Defaults 1, 2, 3 with "7,8" and
    // the Int kind become 7, 8, 3.
    const std::size_t n = std::min(parts.size(), copy.size());
    for (std::size_t i = 0; i < n; ++i)
        copy[i] =
            type ? ValueConvert::convert(Value(parts[i]), *type) : ValueConvert::attributeValue(parts[i]);
    return copy;
}

std::optional<std::string> StringUtils::rectToString(const std::optional<platform::display::Rectangle>& r) {
    if (!r) return std::nullopt;
    using platform::data::formatNumber;
    return formatNumber(r->x) + "," + formatNumber(r->y) + "," + formatNumber(r->width) + "," +
           formatNumber(r->height);
}

}  // namespace osvan::core::utils
