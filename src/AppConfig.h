#pragma once
// Build settings of the client, fixed for a build. The server set and every host come from the
// CMake preset (GAME_SERVER_SET and the GAME_HOST_* cache variables); none is written in game
// code. The hosts are plain strings so that tests can point them at a development server on a
// port of their own.

#include <cstdint>
#include <string>
#include <vector>

#ifndef GAME_LOCAL_TEST
#define GAME_LOCAL_TEST 0
#endif

class AppConfig {
  public:
    AppConfig() = delete;

    // Server sets.
    static constexpr std::int32_t SvrLocal = 1, SvrRemote = 2, SvrOnline = 3, SvrOnlineTest = 4,
                                  SvrSeverTest = 5;
    // Resource sources.
    static constexpr std::int32_t ResLocal = 1, ResRemote = 2, ResApp = 3, ResOnline = 4, ResRemoteTest = 5;

    // The server set of the build: the dev preset uses SvrLocal, release SvrOnline.
    static std::int32_t SvrFlag;
    static std::int32_t ResPath;

    static inline bool OsvanResRemote = false;
    static inline bool PetMvResRemote = false;
    static inline bool IslandResApp = true;
    // Local-test mode: the built-in configuration sample is taken before the server's reply
    // (CMake option GAME_LOCAL_TEST, on only in the `localtest` preset).
    static constexpr bool GameLocalTest = GAME_LOCAL_TEST != 0;
    static inline bool GuestTestOnline = false;
    static inline bool ShutcutTest = false;
    static inline bool PlayMainBgm = true;
    static inline bool PlayWelcomeVideo = false;
    static inline std::int32_t minBytePer5Second = 1;
    static inline bool isEnableResizeAdapt = true;

    // Hosts of the build, each "name" or "name:port", no scheme.
    static std::string liveContentHost;
    static std::string overseasContentHost;
    static std::string testHost;
    static std::string devGameHost;
    static std::string devResourceHost;
    static std::string loopbackResourceHost;
    static std::string onlineResourceHost;

    // The site-registration lookup page that the registration notice opens.
    static inline std::string recordLookupPage = "https://beian.example.invalid/";

    // The channel SDK's start-up key (25 lower-case letters and digits); never logged.
    static std::string sdkStartupKey();

    // Every host above that is set: the only hosts whose https pages may be opened for the player.
    static std::vector<std::string> webHosts();
};
