// Resource packages come from the content server: parse, decode and instantiate whatever we get.
#include <cstddef>
#include <cstdint>

#include <SDL.h>

#include "platform/display/DisplayLog.h"
#include "platform/display/ResourcePackage.h"

// SDL keeps one error buffer per thread, made at the first error: make it before the runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::display;
    DisplayLog::setSink([](DisplayLog::Level, const std::string&) {});
    auto pkg = ResourcePackage::parse(data, size);
    if (!pkg) return 0;
    for (auto& name : pkg->names()) {
        if (pkg->kind(name) == ResourcePackage::Kind::Font) continue;
        (void)pkg->createInstance(name);
    }
    return 0;
}
