#pragma once
// The descriptor of one download: address, key (from the address when none is given), version
// and type.

#include <string>

namespace me::view::panel::fight::arenas {

class LibData {
  public:
    explicit LibData(std::string url, std::string key = {}, std::string version = {},
                     std::string type = "swf");

    const std::string& url() const { return url_; }
    const std::string& key() const { return key_; }
    const std::string& version() const { return version_; }
    const std::string& type() const { return type_; }
    // The last segment of the address, cut before its first ".".
    static std::string keyOf(const std::string& url);

  private:
    std::string url_, key_, version_, type_;
};

}  // namespace me::view::panel::fight::arenas
