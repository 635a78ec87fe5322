// The remoting reply parser on arbitrary bytes: it may refuse, never crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/net/RemotingReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto reply = platform::net::RemotingReply::parse(data, size, "/1");
        (void)reply.body.toString();
    } catch (const std::exception&) {
    }
    return 0;
}
