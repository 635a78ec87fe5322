// A tiny code package: one main class behind the exported factory.

#include "FixtureApi.h"

#include <cstring>

namespace {

class FixtureMain : public FixtureApi {
  public:
    std::string greet(const std::string& who) const override {
        return "hello " + who + " from " FIXTURE_NAME;
    }
};

// The factory can create it, but it is no FixtureApi, so asking for that type must fail.
class NotTheApi : public platform::loader::PackageClass {};

}  // namespace

// Null is the answer for an unknown class name; nothing is thrown across the C interface.
extern "C" __attribute__((visibility("default"))) platform::loader::PackageClass* game_package_create(
    const char* className) {
    if (std::strcmp(className, "FixtureMain") == 0) return new FixtureMain();
    if (std::strcmp(className, "NotTheApi") == 0) return new NotTheApi();
    return nullptr;
}
