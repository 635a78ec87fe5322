#include "platform/amf/AmfFile.h"

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/data/ByteArray.h"

namespace platform::amf {

using platform::data::ByteArray;

platform::data::Value AmfFile::decode(const std::uint8_t* p, std::size_t n, const AmfLimits& limits,
                                      const ClassRegistry& registry) {
    std::vector<std::uint8_t> raw;
    try {
        raw = ByteArray::inflate(p, n, limits.maxInflatedBytes);
    } catch (const platform::data::ByteArrayError& e) {
        throw AmfError(std::string("AMF file: ") + e.what());
    }
    AmfLimits bounded = limits;
    bounded.maxValues = ByteArray::inflatedValueBudget(n, limits.maxValues);
    return Amf3Reader::decode(raw.data(), raw.size(), bounded, registry);
}

std::vector<std::uint8_t> AmfFile::encode(const platform::data::Value& v, const ClassRegistry& registry) {
    auto raw = Amf3Writer::encode(v, registry);
    return ByteArray::deflate(raw.data(), raw.size());
}

}  // namespace platform::amf
