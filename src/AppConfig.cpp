/*
 * Turns the build's macros into the static settings, with a fallback for each macro the build
 * leaves undefined. The hosts stay writable, and webHosts() reads them at every call, so a changed
 * host shows in the next list.
 */
#include "AppConfig.h"

#include "platform/native/SecretMask.h"

#ifndef GAME_SVR_FLAG
// The fallback equals SvrOnline, the set that release builds use.
#define GAME_SVR_FLAG 3
#endif
#ifndef GAME_HOST_LIVE_CONTENT
#define GAME_HOST_LIVE_CONTENT ""
#endif
#ifndef GAME_HOST_OVERSEAS_CONTENT
#define GAME_HOST_OVERSEAS_CONTENT ""
#endif
#ifndef GAME_HOST_TEST
#define GAME_HOST_TEST ""
#endif
#ifndef GAME_HOST_DEV_GAME
#define GAME_HOST_DEV_GAME ""
#endif
#ifndef GAME_HOST_DEV_RESOURCE
#define GAME_HOST_DEV_RESOURCE ""
#endif
#ifndef GAME_HOST_LOOPBACK_RESOURCE
#define GAME_HOST_LOOPBACK_RESOURCE "127.0.0.1"
#endif
#ifndef GAME_HOST_ONLINE_RESOURCE
#define GAME_HOST_ONLINE_RESOURCE ""
#endif
#ifndef GAME_SDK_STARTUP_KEY
#define GAME_SDK_STARTUP_KEY ""
#endif

std::int32_t AppConfig::SvrFlag = GAME_SVR_FLAG;
std::int32_t AppConfig::ResPath = AppConfig::ResApp;

std::string AppConfig::liveContentHost = GAME_HOST_LIVE_CONTENT;
std::string AppConfig::overseasContentHost = GAME_HOST_OVERSEAS_CONTENT;
std::string AppConfig::testHost = GAME_HOST_TEST;
std::string AppConfig::devGameHost = GAME_HOST_DEV_GAME;
std::string AppConfig::devResourceHost = GAME_HOST_DEV_RESOURCE;
std::string AppConfig::loopbackResourceHost = GAME_HOST_LOOPBACK_RESOURCE;
std::string AppConfig::onlineResourceHost = GAME_HOST_ONLINE_RESOURCE;

std::string AppConfig::sdkStartupKey() {
    static const std::string key = [] {
        std::string k = GAME_SDK_STARTUP_KEY;
        // Registered with the mask inside the static's initialiser, so this happens once and
        // before any caller receives the key.
        platform::native::SecretMask::shared().add(k);
        return k;
    }();
    return key;
}

std::vector<std::string> AppConfig::webHosts() {
    std::vector<std::string> out;
    // Unset hosts are skipped so that no empty entry gets into the list. The loopback host is not
    // among those gathered, and equal hosts are listed twice.
    for (const auto* h : {&liveContentHost, &overseasContentHost, &testHost, &devGameHost, &devResourceHost,
                          &onlineResourceHost})
        if (!h->empty()) out.push_back(*h);
    return out;
}
