// Stored-file reader (zlib stream of one AMF3 value). The input is deflated first half the time, so
// the fuzzer reaches the AMF3 reader behind a valid stream as well as the inflater itself.
#include <cstddef>
#include <cstdint>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::amf::AmfLimits limits;
    limits.maxInflatedBytes = 16u * 1024 * 1024;
    try {
        if (data[0] & 1) {
            auto wrapped = platform::data::ByteArray::deflate(data + 1, size - 1, 1);
            platform::amf::AmfFile::decode(wrapped.data(), wrapped.size(), limits);
        } else {
            platform::amf::AmfFile::decode(data + 1, size - 1, limits);
        }
    } catch (const platform::amf::AmfError&) {
    }
    return 0;
}
