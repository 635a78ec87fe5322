#pragma once
// The main class: the root display object of the game. Once on the stage it runs the start-up,
// one asynchronous step after another: framework, settings, layout database, preload package,
// channel SDK, logo with the libraries and the server list, update check, then the facade, whose
// application mediator connects the gateway and asks for the login screen. For the rest of the
// run it answers the application's lifecycle events.
//
// The start-up never waits for good: the channel SDK's start and its update check have time-outs
// with a prompt to retry, and every load that fails is reported on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "osvan/core/managers/ResContent.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace me::model::vo {
class Player;
}
namespace platform::events {
class Event;
class KeyboardEvent;
class MouseEvent;
}  // namespace platform::events

class ZumbraClientMobile : public platform::display::Sprite {
  public:
    static constexpr const char* VERSION_GAME = "1.7.20";
    static constexpr const char* SeverVersion = "1.7.0";

    // Time-outs of the channel SDK's answers at start-up.
    static constexpr std::int64_t kSdkStartTimeoutMs = 10000;
    static constexpr std::int64_t kUpdateCheckTimeoutMs = 15000;

    static constexpr const char* kSvrCfgMissing = "服务器配置跑哪去了，重启下游戏找找吧~";
    static constexpr const char* kSdkStartTimeout = "连接渠道服务超时，请检查网络后点击确定重试。";
    static constexpr const char* kUpdateTimeout = "检查更新超时，是否重试？（取消则跳过检查，继续游戏）";
    static constexpr const char* kUpdateFailed = "更新失败，是否重试？（取消则继续游戏）";
    static constexpr const char* kLayoutsMissing = "界面资源加载失败，请重新安装游戏。";
    static constexpr const char* kPackagesMissing = "部分游戏资源加载失败，画面可能不完整：";

    enum class Phase {
        Created,
        LayoutDatabase,
        PreloadPackage,
        ChannelSdk,
        LogoAndLibraries,
        UpdateCheck,
        Running,
        Stopped
    };

    ZumbraClientMobile();
    ~ZumbraClientMobile() override;

    static ZumbraClientMobile* Instance;
    std::shared_ptr<me::model::vo::Player> player;

    // One zoom step of the island view: 1 out, 2 in (the island scene sets it).
    static inline std::function<void(int)> zoomStep;

    static std::string getConfigStr();
    static void playMainBGM();
    static void wheelMouse(int delta);
    // Shows the new-version alert with the reply unless it is showing; closing it ends the app.
    static void findNewGameVersion(const platform::data::Value& reply);
    static bool newVersionShown();
    static const platform::data::Value& newVersionReply();

    void setup();
    Phase phase() const { return phase_; }
    int logoCloseCount() const { return logoCloseCount_; }

  private:
    void onAddedToStage(platform::events::Event& e);
    void start();
    void onUIloadComplete(osvan::core::managers::ResContent content);
    void onPreloadComplete(osvan::core::managers::ResContent content);
    void startChannelSdk();
    void onChannelSdkTimeout();
    void showLogoAndLoadUIAndLoadSvrCfg();
    void loadSvrCfg();
    void onSvrCfgComplete(osvan::core::managers::ResContent content);
    void svrCfgFailed();
    void companyLogoPlayComplete();
    void checkGameUpdate();
    void onUpdateCheckTimeout();
    void onUpdateFailed();
    // Retry the check (OK) or go on without it (cancel).
    void askRetryUpdate(const char* text);
    void onAnySdk_NotFoundUpdate();
    void showFatal(const std::string& text);

    void handleActivate(platform::events::Event& e);
    void handleDeactivate(platform::events::Event& e);
    void onKeyDown(platform::events::KeyboardEvent& e);
    void onMouseWheel(platform::events::MouseEvent& e);

    Phase phase_ = Phase::Created;
    int logoCloseCount_ = 0;
    std::string svrCfgUrl_;
    bool started_ = false;
    bool sdkPromptShown_ = false;
    bool updatePromptShown_ = false;
};
