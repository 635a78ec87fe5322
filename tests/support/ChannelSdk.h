#pragma once
// A simulated channel SDK installed as the native side of the game's extension channel and
// started as the preloader starts it, on the given clock.

#include <functional>
#include <memory>
#include <string_view>

#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"

namespace testsupport {

inline std::shared_ptr<platform::native::SimulatedChannelSdk> installChannelSdk(
    std::function<std::int64_t()> clock) {
    auto sdk = std::make_shared<platform::native::SimulatedChannelSdk>(
        platform::native::SimulatedChannelSdk::Config{}, std::move(clock));
    platform::native::ExtensionRegistry::instance().install(
        com::quenda::mirbane::extendsion::ExtendSion::EXTENSION_ID,
        [sdk](std::string_view) -> std::shared_ptr<platform::native::ExtensionBackend> { return sdk; });
    auto& channel = com::quenda::mirbane::extendsion::ExtendSion::getInstance();
    channel.reconnect();
    channel.callContextFuntion("initSDK", {"abcdefghijklmnopqrstuvwxy"});
    channel.poll();
    return sdk;
}

}  // namespace testsupport
