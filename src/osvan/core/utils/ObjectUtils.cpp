#include "osvan/core/utils/ObjectUtils.h"

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"

namespace osvan::core::utils {

using platform::data::Value;

Value ObjectUtils::readAMF(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes[0] != 17) return {};
    return platform::amf::Amf3Reader::decode(bytes.data() + 1, bytes.size() - 1);
}

std::vector<std::uint8_t> ObjectUtils::writeAMF(const Value& obj) {
    std::vector<std::uint8_t> out{17};
    auto body = platform::amf::Amf3Writer::encode(obj);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Value ObjectUtils::clone(const Value& source) {
    return platform::amf::Amf3Reader::decode(platform::amf::Amf3Writer::encode(source));
}

}  // namespace osvan::core::utils
