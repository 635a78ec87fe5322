#pragma once
// The stored-file form of one value: a zlib stream whose inflated bytes are its AMF3 encoding
// (settings files, the configuration cache, the layout database).

#include <cstdint>
#include <vector>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/data/Value.h"

namespace platform::amf {

class AmfFile {
  public:
    // Throws AmfError when the bytes do not inflate or do not hold an AMF3 value.
    static platform::data::Value decode(const std::uint8_t* p, std::size_t n, const AmfLimits& limits = {},
                                        const ClassRegistry& registry = ClassRegistry::global());
    static platform::data::Value decode(const std::vector<std::uint8_t>& b, const AmfLimits& limits = {}) {
        return decode(b.data(), b.size(), limits);
    }
    static std::vector<std::uint8_t> encode(const platform::data::Value& v,
                                            const ClassRegistry& registry = ClassRegistry::global());
};

}  // namespace platform::amf
