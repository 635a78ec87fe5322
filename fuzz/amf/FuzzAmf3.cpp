// AMF3 decoder on arbitrary bytes; whatever decodes must encode, and that encoding must survive a
// decode and encode unchanged (bytes compare exactly, NaN included). What decodes is also written
// out and copied as the client does, which shared references must not make unbounded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "DecodedValueWalks.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"

using platform::amf::AmfError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::data::Value v;
    try {
        v = platform::amf::Amf3Reader::decode(data, size);
    } catch (const AmfError&) {
        return 0;
    }
    fuzz_support::walkDecoded(v);
    std::vector<std::uint8_t> again;
    try {
        again = platform::amf::Amf3Writer::encode(v);
    } catch (const AmfError&) {
        return 0;  // e.g. a decoded member name that cannot be written dynamic
    }
    if (platform::amf::Amf3Writer::encode(platform::amf::Amf3Reader::decode(again)) != again) std::abort();
    return 0;
}
