#pragma once
// The event types that the channel bridge dispatches.

namespace me::natxManager {

class NATXBaiscEventType {
  public:
    static constexpr const char* OnInitSdkSucceed = "OnInitSdkSucceed";
    // Spelled so on purpose: the login flow logs this text.
    static constexpr const char* OnLoginSucceed = "OnLogicSucceed";
    static constexpr const char* OnLogout = "OnLogout";
    static constexpr const char* OnPaySucceed = "OnPaySucceed";
    // A payment that failed or was given up: drops that order's wait.
    static constexpr const char* OnPayFailed = "OnPayFailed";
    static constexpr const char* OnSDKPayDoing = "OnSDKPayDoing";
    static constexpr const char* OnExitGameFail = "OnExitGameFail";
    static constexpr const char* OnAntiAddictCallback = "OnAntiAddictCallback";
    static constexpr const char* AnySDK_UmengHasNoUpdate = "AnySDK_UmengHasNoUpdate";
    // The update download failed ("updataerr").
    static constexpr const char* OnUpdateFailed = "OnUpdateFailed";
};

}  // namespace me::natxManager
