// A package built without the platform libraries: it uses the copies already in the program, as
// the main package uses the channel that the preloader started.

#include "ChannelUserApi.h"

#include <cstring>

namespace {

class ChannelUser : public ChannelUserApi {
  public:
    std::shared_ptr<platform::native::ExtensionContext> channel(const std::string& id) const override {
        return platform::native::ExtensionContext::createExtensionContext(id, "");
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::loader::PackageClass* game_package_create(
    const char* className) {
    return std::strcmp(className, "ChannelUser") == 0 ? new ChannelUser() : nullptr;
}
