#pragma once
// The bridge to the channel SDK: knows the operation names, builds their arguments from the
// player's state, publishes the channel id and turns every status into an event or an on-screen
// reaction. Login responses and order data stay out of every log.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/natxManager/NATXBasicEvent.h"
#include "platform/native/StatusEvent.h"

namespace me::model::vo {
class Player;
}

namespace me::natx {

class NATX_Any {
  public:
    static constexpr const char* Cmd_InitSDK = "initSDK";
    static constexpr const char* Cmd_GetChanelStr = "getchanelstr";
    static constexpr const char* Cmd_Login = "login";
    static constexpr const char* Cmd_Logout = "logout";
    static constexpr const char* Cmd_AccountSwitch = "accountSwitch";
    static constexpr const char* Cmd_SubmitExtendData = "submitExtendData";
    static constexpr const char* Cmd_Pay = "pay";
    static constexpr const char* Cmd_ResetPay = "ResetPay";
    static constexpr const char* Cmd_ShowFloatButton = "showFloatButton";
    static constexpr const char* Cmd_Openweb = "openweb";
    static constexpr const char* Cmd_ExitSDK = "exitSDK";
    static constexpr const char* Cmd_ForceExit = "forceExit";
    static constexpr const char* Cmd_UmengManualUpdate = "UmengManualUpdate";
    static constexpr const char* Cmd_AntiAddictionQuery = "AntiAddictionQuery";
    static constexpr const char* Cmd_LogMasgeForAS = "LogMasgeForAS";

    static constexpr std::int64_t kAntiAddictionPeriodMs = 600100;

    // The channel id reported with "apkchannel"; empty before.
    static inline std::string sdkPfName;

    // What the role data reads of the guild and the fight team; set by those subsystems.
    struct GuildInfo {
        std::int64_t guildId = 0;
        std::string name;
        std::string chairmanId;
        std::vector<std::string> viceChairmen;
    };
    std::function<std::optional<GuildInfo>()> guildSource;
    std::function<double()> teamPowerSource;

    using EventListener = std::function<void(const natxManager::NATXBasicEvent&)>;

    static NATX_Any& getInstance();

    void registListeners();
    void addEventListener(const std::string& type, const void* owner, EventListener fn);
    void removeEventListener(const std::string& type, const void* owner);
    bool hasEventListener(const std::string& type, const void* owner) const;

    void callInit();
    void callLogin(const std::string& pfName);
    void callLogOff();
    void callAccountSwitch();
    void ShowFloatButton();
    void CloseFloatButton();
    void submitExtendData(const std::string& dataType);
    void CorlexChargeIngameCurrency(std::int64_t amt);
    void ResetPay();
    void openWebpage(const std::string& url);
    void onExitClick();
    void forceExit();
    void SDK_UmengUpdate();
    void SendToAndroidLog(const std::string& msg);
    void CheckAntiAddictionInfo();

    // Argument builders, also for tests.
    std::string roleData(const model::vo::Player& user, const std::string& dataType) const;
    std::vector<std::string> payFields(const model::vo::Player& user, std::int64_t amt) const;
    static std::string getPay_ProductID(const std::string& channel, std::int64_t amt);
    static std::string getProduct_Price(const std::string& channel, std::int64_t amt);
    static std::string getPay_ProductName(const std::string& channel);

    // One status of the channel (the channel's listener calls it).
    void onStatus(const platform::native::StatusEvent& status);
    bool antiAddictionArmed() const;
    // Ends the app after an exit the channel confirmed (tests replace it).
    std::function<void()> endApp;

  private:
    NATX_Any();
    void dispatch(const std::string& type, const std::string& data);
    void armAntiAddiction();
    void stopAntiAddiction();
    void showUpdateProgress(const std::string& level);
    void send(const std::string& op, const std::vector<std::string>& args = {});

    bool registered_ = false;
    std::map<std::string, std::vector<std::pair<const void*, std::shared_ptr<EventListener>>>> listeners_;
};

}  // namespace me::natx
