#pragma once
// Character and paragraph format. Unset fields take the value of the format they are merged onto.

#include <cstdint>
#include <optional>
#include <string>

namespace platform::display {

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> align;  // "left", "center", "right", "justify"
    std::optional<double> leading;
    std::optional<double> indent;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> letterSpacing;
    std::optional<std::string> url;

    TextFormat() = default;
    TextFormat(std::string font, double size, std::uint32_t color, bool bold = false)
        : font(std::move(font)), size(size), color(color), bold(bold) {}

    // Fields set in `over` replace ours.
    void merge(const TextFormat& over);
    // The runtime's defaults: "Times New Roman" 12 black, left.
    static TextFormat defaults();
    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform::display
