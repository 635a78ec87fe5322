/*
 * Classifies an address as remote, local or refused, starting from a refused result that changes
 * only once the checks for its scheme have passed.
 */
#include "platform/net/LocalAddress.h"

#include <algorithm>
#include <cctype>

#include "platform/fs/PathGuard.h"

namespace platform::net {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

LocalAddress LocalAddress::parse(std::string_view url) {
    LocalAddress a;
    std::size_t colon = url.find(':');
    std::size_t slash = url.find('/');
    std::string_view rest = url;
    // A colon ends a scheme only if it comes before the first slash: "img/a:b" has no scheme and
    // is read as an "app" address.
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
    // find() gives npos, the largest value, for a missing mark, so min() picks the earlier mark or
    // keeps the whole rest.
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    while (rest.starts_with('/'))
        rest.remove_prefix(1);
    if (!platform::fs::PathGuard::isSafe(rest)) return a;
    a.kind = Kind::Local;
    a.relativePath = std::string(rest);
    return a;
}

}  // namespace platform::net
