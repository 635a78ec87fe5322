#pragma once
// One injected failure for the development server's next answer.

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

    // From the control endpoint's JSON: {"delayMs":…, "hold":…, "drop":…, "httpStatus":…,
    // "malformedBody":…, "remoteFault":…, "err":…, "chunked":…}; unknown members are ignored.
    static Fault fromValue(const platform::data::Value& v);
};

}  // namespace devserver
