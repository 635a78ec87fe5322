// The remoting reply parser on arbitrary bytes: it may refuse, never crash, hang or leak. The body
// is then logged and copied as the client does with every reply.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "DecodedValueWalks.h"
#include "platform/net/RemotingReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto reply = platform::net::RemotingReply::parse(data, size, "/1");
        fuzz_support::walkDecoded(reply.body);
    } catch (const std::exception&) {
    }
    return 0;
}
