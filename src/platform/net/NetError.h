#pragma once
// How a transfer failed: security refusals are told apart from plain I/O failures, as the
// loaders and the remoting client report them differently.

#include <string>

namespace platform::net {

enum class NetErrorKind {
    Io,        // connection, protocol, HTTP error status, missing local file
    Security,  // certificate refused, scheme or local path not allowed
    TimedOut,  // the request's time limit passed
    Stalled,   // no byte within the request's idle limit
};

struct NetError {
    NetErrorKind kind = NetErrorKind::Io;
    std::string text;
    int httpStatus = 0;  // the status that caused it, 0 when there was none
};

}  // namespace platform::net
