#pragma once
// Downloads one file whole into a byte buffer and sends "complete", or an "ioError" /
// "securityError" event with the reason. Only a success status counts as complete, and a
// download that stalls or runs too long fails instead of waiting for ever.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/view/panel/fight/arenas/ALoader.h"

namespace platform::net {
class NetService;
class URLLoader;
}  // namespace platform::net

namespace me::view::panel::fight::arenas {

class RESLoader : public ALoader {
  public:
    static constexpr std::int64_t kTimeoutMs = 60000;
    static constexpr std::int64_t kIdleTimeoutMs = 15000;

    // Without a service, the framework's (App::net()).
    explicit RESLoader(LibData data, platform::net::NetService* service = nullptr);
    ~RESLoader() override;

    void load() override;
    void close();

    std::vector<std::uint8_t> _byteArray;

  private:
    void fail(const char* type, const std::string& text);

    platform::net::NetService* service_;
    std::unique_ptr<platform::net::URLLoader> stream_;
    int status_ = 0;
};

}  // namespace me::view::panel::fight::arenas
