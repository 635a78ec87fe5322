#pragma once
// The skeletal-animation file: a PNG picture (the texture atlas) that carries the armature
// document in a private chunk "skAr" (zlib-compressed JSON, see SkeletonReader). Picture
// viewers show the atlas; the chunk rides along.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

class SkeletonFile {
  public:
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;  // inflated JSON

    struct Contents {
        std::shared_ptr<const SkeletonData> data;
        int atlasWidth = 0, atlasHeight = 0;
    };

    // Throws SkeletalError for anything that is not a whole, consistent file.
    static Contents read(const std::uint8_t* bytes, std::size_t size);
    static Contents read(const std::vector<std::uint8_t>& bytes) { return read(bytes.data(), bytes.size()); }

    // Puts the document into a PNG, right after its header chunk (replacing an earlier document).
    static std::vector<std::uint8_t> write(const std::vector<std::uint8_t>& png, std::string_view json);
};

}  // namespace platform::skeletal
