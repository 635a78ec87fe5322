#pragma once
// What to fetch: the address, the method and, for a POST, the body.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

struct URLRequest {
    std::string url;
    std::string method = "GET";  // "GET" or "POST"
    std::vector<std::uint8_t> data;
    std::string contentType;  // sent with a POST body
    // Manual-clock limits in milliseconds; 0 means none. The idle limit is a stall watchdog:
    // it fires when no byte arrives for that long.
    std::int64_t timeoutMs = 0;
    std::int64_t idleTimeoutMs = 0;
    // The most body bytes this request may bring, checked as they arrive; 0: the service's limit.
    // The service's limit is a ceiling no request exceeds.
    std::size_t maxBytes = 0;

    URLRequest() = default;
    explicit URLRequest(std::string u) : url(std::move(u)) {}
};

}  // namespace platform::net
