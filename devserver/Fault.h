#pragma once
// One injected failure for the development server's next answer.

#include <cstdint>
#include <optional>

#include "platform/data/Value.h"

namespace devserver {

struct Fault {
    int delayMs = 0;             // wait before answering; cut short when the server stops
    bool hold = false;           // wait until DevServer::release() or stop()
    bool drop = false;           // close the connection part-way through the reply
    int httpStatus = 0;          // answer with this status and a short text body
    bool malformedBody = false;  // gateway: a body that is no remoting packet
    bool remoteFault = false;    // gateway: answer with an onStatus message
    std::optional<int> err;      // gateway: replace the reply's err code
    bool chunked = false;        // files: send without a length
    // gateway: the call is applied and its reply kept, then the connection closes part-way
    // through the reply (a reply lost after the server answered)
    bool dropReply = false;
    // files and gateway: answer with this many filler bytes instead, in 64 KiB slices with
    // `sliceDelayMs` between them, with a length unless `chunked`
    std::uint64_t fillerBytes = 0;
    int sliceDelayMs = 0;

    // From the control endpoint's JSON: {"delayMs":…, "hold":…, "drop":…, "httpStatus":…,
    // "malformedBody":…, "remoteFault":…, "err":…, "chunked":…, "dropReply":…, "fillerBytes":…,
    // "sliceDelayMs":…}; unknown members are ignored.
    static Fault fromValue(const platform::data::Value& v);
};

}  // namespace devserver
