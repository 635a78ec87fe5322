#include "platform/net/LocalAddress.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A plain relative path: no "..", no backslash, no control characters, not empty.
bool cleanPath(std::string_view p) {
    if (p.empty()) return false;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view seg = p.substr(start, end - start);
        if (seg == "..") return false;
        start = end + 1;
    }
    return std::none_of(p.begin(), p.end(),
                        [](unsigned char c) { return c < 0x20 || c == '\\' || c == 0x7f; });
}

}  // namespace

LocalAddress LocalAddress::parse(std::string_view url) {
    LocalAddress a;
    std::size_t colon = url.find(':');
    std::size_t slash = url.find('/');
    std::string_view rest = url;
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) {
        a.scheme = lower(url.substr(0, colon));
        rest = url.substr(colon + 1);
        if (a.scheme == "http" || a.scheme == "https") {
            a.kind = rest.starts_with("//") && rest.size() > 2 ? Kind::Remote : Kind::Refused;
            return a;
        }
        if (a.scheme != "app" && a.scheme != "app-storage") return a;  // file:, data:, … are refused
    } else {
        a.scheme = "app";
    }
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    while (rest.starts_with('/'))
        rest.remove_prefix(1);
    if (!cleanPath(rest)) return a;
    a.kind = Kind::Local;
    a.relativePath = std::string(rest);
    return a;
}

}  // namespace platform::net
