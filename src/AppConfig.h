#pragma once
// Build settings of the client, fixed for a build.

#ifndef GAME_LOCAL_TEST
#define GAME_LOCAL_TEST 0
#endif

class AppConfig {
  public:
    AppConfig() = delete;

    // Local-test mode: the built-in configuration sample is taken before the server's reply
    // (CMake option GAME_LOCAL_TEST, on only in the `localtest` preset).
    static constexpr bool GameLocalTest = GAME_LOCAL_TEST != 0;
};
