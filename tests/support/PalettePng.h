#pragma once
// A picture's pixels written as a palette PNG (RGBA entries in order of first use), as a tool
// writes the game's few-coloured pictures; empty when it has more than 256 colours.

#include <png.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/BitmapData.h"

namespace testsupport {

inline std::vector<std::uint8_t> palettePng(const platform::display::BitmapData& from) {
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    std::vector<std::uint8_t> map, indices;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const std::uint32_t p = from.getPixel32(x, y);
            if (index.size() == 256 && !index.count(p)) return {};
            auto [it, fresh] = index.try_emplace(p, std::uint8_t(index.size()));
            if (fresh)
                map.insert(map.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p),
                                       std::uint8_t(p >> 24)});
            indices.push_back(it->second);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(from.width());
    image.height = png_uint_32(from.height());
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = png_uint_32(index.size());
    png_alloc_size_t n = 0;
    if (!png_image_write_get_memory_size(image, n, 0, indices.data(), 0, map.data())) return {};
    std::vector<std::uint8_t> file(n);
    if (!png_image_write_to_memory(&image, file.data(), &n, 0, indices.data(), 0, map.data())) return {};
    file.resize(n);
    return file;
}

}  // namespace testsupport
