// Remoting envelope (AMF0 with AMF3 switches) on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto packet = platform::amf::AmfPacket::decode(data, size);
        (void)packet.encode();
    } catch (const platform::amf::AmfError&) {
    }
    return 0;
}
