#pragma once
// Addresses that name local files: "app:/x", "app-storage:/x", and addresses without a
// scheme, which lie in the application directory. The path is checked here once, by the
// storage layer's rules for file names.

#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

class LocalAddress {
  public:
    enum class Kind { Remote, Local, Refused };

    Kind kind = Kind::Refused;
    std::string scheme;        // "app" or "app-storage" for a local file; "http"/"https" for remote
    std::string relativePath;  // local files: checked relative path, query and fragment removed

    static LocalAddress parse(std::string_view url);
};

}  // namespace platform::net
