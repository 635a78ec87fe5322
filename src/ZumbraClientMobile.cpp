/*
 * Drives the start of the game as a chain of callbacks: layout database, preload package, channel
 * SDK, logo and libraries, server list, update check, then the MVC startup. phase_ says how far
 * the chain has come, and the SDK and update callbacks that may arrive late or twice compare it
 * before they act. The logo plays while the libraries and the server list load, and is asked to
 * close only once a usable host has been picked. Failures lead to a popup or, before the layouts
 * exist, a plain line of text. Afterwards the class serves music, keys, wheel zoom and the
 * new-version prompt.
 */
#include "ZumbraClientMobile.h"

#include <span>
#include <utility>

#include "App.h"
#include "AppConfig.h"
#include "Config.h"
#include "URI.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/ApplicationFacade.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/start/UICompanyLogoAlert.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "me/view/panel/start/UIInitLoader.h"
#include "me/view/panel/start/UIPanelUpdateVersionAlert.h"
#include "osvan/core/components/View.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResLoader.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Application.h"

using me::natxManager::NATXManager;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::start::UICompanyLogoAlert;
using me::view::panel::start::UIGameCheckUpdateAlert;
using me::view::panel::start::UIInitLoader;
using me::view::panel::start::UIPanelUpdateVersionAlert;
using osvan::core::handlers::Handler;
using osvan::core::managers::ResContent;
using platform::events::Event;

// A plain pointer that owns nothing: null until start() sets it and again once that object is
// destroyed.
ZumbraClientMobile* ZumbraClientMobile::Instance = nullptr;

namespace {

// Made on first use and kept for the whole run, so newVersionReply() can hand out a reference to
// it.
platform::data::Value& lastNewVersionReply() {
    static platform::data::Value v;
    return v;
}

void endApp(int code) {
    if (auto* app = platform::runtime::Application::current()) app->quit(code, "endApp");
}

}  // namespace

// There is no stage yet during construction, so the start waits for the event that brings one.
ZumbraClientMobile::ZumbraClientMobile() {
    addEventListener(Event::ADDED_TO_STAGE, this, &ZumbraClientMobile::onAddedToStage);
}

ZumbraClientMobile::~ZumbraClientMobile() {
    // Only the object that Instance names may clear it; destroying another one leaves the pointer
    // alone.
    if (Instance == this) Instance = nullptr;
    // The timer calls and application listeners name this object, so they are withdrawn before it
    // goes.
    App::timer().clearTimer(this, &ZumbraClientMobile::onChannelSdkTimeout);
    App::timer().clearTimer(this, &ZumbraClientMobile::onUpdateCheckTimeout);
    if (auto* app = platform::runtime::Application::current()) {
        app->removeEventListener(Event::ACTIVATE, this, &ZumbraClientMobile::handleActivate);
        app->removeEventListener(Event::DEACTIVATE, this, &ZumbraClientMobile::handleDeactivate);
    }
}

std::string ZumbraClientMobile::getConfigStr() {
    using Piece = std::pair<std::int32_t, const char*>;
    static constexpr Piece servers[] = {{AppConfig::SvrLocal, " 服务器:本地"},
                                        {AppConfig::SvrOnline, " 服务器:线上"},
                                        {AppConfig::SvrRemote, " 服务器:远程"},
                                        {AppConfig::SvrOnlineTest, " 服务器:线上测试"}};
    static constexpr Piece resources[] = {{AppConfig::ResLocal, " 资源:本地"},
                                          {AppConfig::ResOnline, " 资源:线上"},
                                          {AppConfig::ResRemote, " 资源:远程"},
                                          {AppConfig::ResApp, " 资源:APP"},
                                          {AppConfig::ResRemoteTest, " 资源:远程测试"}};
    // Looks the value up in the table; one that is not listed is shown as the undefined text
    // followed by its number, so the log still tells what was set.
    const auto piece = [](std::span<const Piece> table, std::int32_t value, const char* undefined) {
        for (const auto& [v, text] : table)
            if (v == value) return std::string(text);
        return undefined + std::to_string(value);
    };
    std::string s = std::string("游戏配置信息 版本号:") + VERSION_GAME;
    s += piece(servers, AppConfig::SvrFlag, " 服务器:未定义 ");
    s += piece(resources, AppConfig::ResPath, " 资源:未定义 ");
    s += AppConfig::OsvanResRemote ? " Osvan资源:远程" : " Osvan资源:继承资源配置";
    s += AppConfig::IslandResApp ? " 岛屿地图资源:应用" : " 岛屿地图资源:继承资源配置";
    s += AppConfig::PetMvResRemote ? " 神兽动画资源:远程" : " 神兽动画资源:继承资源配置";
    s += AppConfig::ShutcutTest ? " 快捷键打开调试信息:是" : " 快捷键打开调试信息:否";
    return s;
}

void ZumbraClientMobile::onAddedToStage(Event&) {
    // Returning without a stage leaves started_ false and the listener in place, so a later event
    // can still start the game. Once started, adding the object to a stage again does nothing.
    if (started_ || !stage()) return;
    started_ = true;
    removeEventListener(Event::ADDED_TO_STAGE, this, &ZumbraClientMobile::onAddedToStage);
    // Leaving the game ends the run, unless the host has named a way out of its own.
    auto& natx = NATXManager::getInstance();
    if (!natx.onExit)
        natx.onExit = [] {
            if (auto* app = platform::runtime::Application::current()) app->quit(0, "forceExitGame");
        };
    stage()->addEventListener(platform::events::KeyboardEvent::KEY_DOWN, this,
                              &ZumbraClientMobile::onKeyDown);
    if (auto* app = platform::runtime::Application::current()) {
        app->addEventListener(Event::ACTIVATE, this, &ZumbraClientMobile::handleActivate);
        app->addEventListener(Event::DEACTIVATE, this, &ZumbraClientMobile::handleDeactivate);
    }
    start();
}

void ZumbraClientMobile::start() {
    // The layer manager reads the resize switch when App::init makes it.
    Config::isEnableResizeAdapt = AppConfig::isEnableResizeAdapt;
    // Set before the first load of the chain is asked for.
    osvan::core::managers::ResLoader::minBytePer5Second = AppConfig::minBytePer5Second;
    App::init(*this);
    // The stage is dereferenced without a test here: onAddedToStage(), the way in, has already
    // made sure of it.
    osvan::core::utils::Context::getInstance().init(*stage());

    // The stored settings are handed to the player before setup() starts the music.
    fw::utils::morv::AudioPlayer::getInstance().readSettings(fw::data::GameConfig::readPrivateConfig(),
                                                             fw::data::GameConfig::readLoginInfo(),
                                                             fw::data::GameConfig::readYinsiSetInfo());
    App::log().info(this, getConfigStr());
    App::log().debug(this, "ZumbraClientMobile.start stageWH:", stage()->stageWidth(),
                     stage()->stageHeight());
    Instance = this;
    setTabChildren(false);
    // A copy taken once: a later change of the resource settings shows in URI::skelvaneUrl() but
    // not in this field.
    Config::skelvaneUrl = URI::skelvaneUrl();

    // The phase is set before the load is asked for, so a handler called at once can move it on
    // without being overwritten. The later steps keep the same order.
    phase_ = Phase::LayoutDatabase;
    App::commonLoader().loadDB(URI::osvanResPath() + Config::uiPath,
                               Handler::of(this, &ZumbraClientMobile::onUIloadComplete));
}

void ZumbraClientMobile::onUIloadComplete(ResContent content) {
    // The run stops here because the popups used for later failures are themselves built from
    // these layouts.
    if (content.empty() || !content.value().isObject()) {
        App::log().error(this, "layout database missing:", URI::osvanResPath() + Config::uiPath);
        showFatal(kLayoutsMissing);
        return;
    }
    // Must come before the first popup or view is made, since they take their layouts from this
    // map.
    osvan::core::components::View::xmlMap().install(content.value());
    stage()->setAlign("TL");
    stage()->setScaleMode("noScale");
    // The client fills the device's screen as the phone app does; the wheel zooms only then.
    stage()->setDisplayState("fullScreenInteractive");
    stage()->addEventListener(platform::events::MouseEvent::MOUSE_WHEEL, this,
                              &ZumbraClientMobile::onMouseWheel);
    App::log().info(this, std::string("游戏版本:") + VERSION_GAME);
    phase_ = Phase::PreloadPackage;
    App::commonLoader().loadSWF(URI::osvanResPath() + "preload.rpk",
                                Handler::of(this, &ZumbraClientMobile::onPreloadComplete));
}

// A missing package is reported but does not stop the chain: the SDK start follows in both cases,
// with the warning possibly still open.
void ZumbraClientMobile::onPreloadComplete(ResContent content) {
    if (content.empty()) {
        App::log().error(this, "preload package missing:", URI::osvanResPath() + "preload.rpk");
        UIWarnMsgPopup::show(std::string(kPackagesMissing) + "preload");
    } else {
        App::log().info(this, "预加载资源包加载完毕");
    }
    phase_ = Phase::ChannelSdk;
    startChannelSdk();
}

// Serves the first attempt and each retry. The timer is set before callInit(), so an answer given
// during that call finds it there to clear.
void ZumbraClientMobile::startChannelSdk() {
    App::timer().doOnce(static_cast<double>(kSdkStartTimeoutMs), this,
                        &ZumbraClientMobile::onChannelSdkTimeout);
    NATXManager::getInstance().callInit([this] { showLogoAndLoadUIAndLoadSvrCfg(); });
}

// Giving up waiting does not cancel the SDK: the phase stays ChannelSdk, so a late answer can
// still carry the start on.
void ZumbraClientMobile::onChannelSdkTimeout() {
    if (phase_ != Phase::ChannelSdk) return;
    App::log().error(this, "channel SDK did not answer its start within", kSdkStartTimeoutMs, "ms");
    sdkPromptShown_ = true;
    UIWarnMsgPopup::show(kSdkStartTimeout, [this](const std::string&) {
        sdkPromptShown_ = false;
        // The answer may have come while the prompt was open, so the phase is tested again before
        // another attempt.
        if (phase_ == Phase::ChannelSdk) startChannelSdk();
    });
}

void ZumbraClientMobile::showLogoAndLoadUIAndLoadSvrCfg() {
    // Cleared before the phase test, so a repeated answer also leaves no time-out pending.
    App::timer().clearTimer(this, &ZumbraClientMobile::onChannelSdkTimeout);
    // A second "apkchannel" (or one after a retry) only refreshes the channel id.
    if (phase_ != Phase::ChannelSdk) return;
    // The late answer makes the time-out's prompt moot (the popup is not made before it is needed).
    if (sdkPromptShown_) UIWarnMsgPopup::getInstance()->MyDialog::hide();
    sdkPromptShown_ = false;
    phase_ = Phase::LogoAndLibraries;
    // Two branches leave from here: the end of the logo leads to the update check, the end of the
    // library loading to the server list.
    UICompanyLogoAlert::show([this] { companyLogoPlayComplete(); });
    UIInitLoader::getInstance().loadInit([this] { loadSvrCfg(); });
}

// Runs after the library loading whether or not all of it worked: failed files are named in one
// popup and the server list is fetched all the same.
void ZumbraClientMobile::loadSvrCfg() {
    const auto& failed = UIInitLoader::getInstance().failed();
    if (!failed.empty()) {
        std::string names;
        // Keeps the part after the last slash, so "a/b/ui.rpk" is shown as "ui.rpk". Without a
        // slash, npos + 1 wraps to 0 and the whole name stays.
        for (const auto& f : failed)
            names += (names.empty() ? "" : "、") + f.substr(f.find_last_of('/') + 1);
        UIWarnMsgPopup::show(kPackagesMissing + names);
    }
    // Kept because each call of URI::svrCfgUrl() carries a new time stamp; the later log lines
    // must name the address that was really loaded.
    svrCfgUrl_ = URI::svrCfgUrl();
    App::log().info(this, "开始加载切换服务器配置文件：" + svrCfgUrl_);
    App::commonLoader().loadTXT(svrCfgUrl_, Handler::of(this, &ZumbraClientMobile::onSvrCfgComplete), nullptr,
                                nullptr, false);
}

void ZumbraClientMobile::onSvrCfgComplete(ResContent content) {
    if (content.empty() || !content.value().isString()) {
        svrCfgFailed();
        return;
    }
    App::log().info(this, "切换服务器配置文件加载完毕：" + svrCfgUrl_);
    // An empty list, one that is not JSON or one without a usable host is as good as none.
    if (!URI::configSvr(content.value().asString())) {
        svrCfgFailed();
        return;
    }
    // Only the first usable list closes the logo; the count keeps a further one from asking again.
    if (++logoCloseCount_ == 1) UICompanyLogoAlert::getInstance()->tryToClose();
}

// There is no retry here: the popup's callback ignores which button was pressed and ends the
// program with code 0.
void ZumbraClientMobile::svrCfgFailed() {
    App::log().error(this, "切换服务器配置文件加载出错：" + svrCfgUrl_);
    phase_ = Phase::Stopped;
    UIWarnMsgPopup::show(kSvrCfgMissing, [](const std::string&) { endApp(0); });
}

void ZumbraClientMobile::companyLogoPlayComplete() {
    // Set before checkGameUpdate(), because the callbacks of the check drop out in any other
    // phase.
    phase_ = Phase::UpdateCheck;
    auto screen = UIGameCheckUpdateAlert::getInstance();
    if (screen->isShown())
        screen->setMessage("正在检查更新......");
    else
        UIGameCheckUpdateAlert::show("正在检查更新......");
    // Installed before the check begins, so a failure reported at once is heard.
    NATXManager::getInstance().onUpdateFailed = [this](const std::string&) { onUpdateFailed(); };
    checkGameUpdate();
}

// Also the retry path, so each attempt gets a full waiting time of its own.
void ZumbraClientMobile::checkGameUpdate() {
    App::timer().doOnce(static_cast<double>(kUpdateCheckTimeoutMs), this,
                        &ZumbraClientMobile::onUpdateCheckTimeout);
    NATXManager::getInstance().CheckGameUpdate([this] { onAnySdk_NotFoundUpdate(); });
}

void ZumbraClientMobile::onUpdateCheckTimeout() {
    if (phase_ != Phase::UpdateCheck) return;
    // A download in progress reports itself on the bar; only silence counts as a time-out.
    if (UIGameCheckUpdateAlert::getInstance()->progressVisible()) {
        // Sets the same wait again, so the watch goes on during a download and can still ask once
        // the bar has gone.
        App::timer().doOnce(static_cast<double>(kUpdateCheckTimeoutMs), this,
                            &ZumbraClientMobile::onUpdateCheckTimeout);
        return;
    }
    App::log().error(this, "update check did not answer within", kUpdateCheckTimeoutMs, "ms");
    askRetryUpdate(kUpdateTimeout);
}

// OK runs the check again; any other button goes on into the game without an update. The phase
// stays UpdateCheck while the question is open, so an answer arriving meanwhile still counts.
void ZumbraClientMobile::askRetryUpdate(const char* text) {
    updatePromptShown_ = true;
    UIQuerryMsgPopup::show(text, [this](const std::string& button) {
        updatePromptShown_ = false;
        // The check may have been settled while the question was open; a button pressed after that
        // must not start it again.
        if (phase_ != Phase::UpdateCheck) return;
        if (button == UIQuerryMsgPopup::okBtn)
            checkGameUpdate();
        else
            onAnySdk_NotFoundUpdate();
    });
}

void ZumbraClientMobile::onUpdateFailed() {
    if (phase_ != Phase::UpdateCheck) return;
    // Without this the time-out could put a second question over the one about the failure.
    App::timer().clearTimer(this, &ZumbraClientMobile::onUpdateCheckTimeout);
    askRetryUpdate(kUpdateFailed);
}

// Reached from the SDK when there is no update, and from the question when the player declines a
// retry. setup() moves the phase to Running, so a later second call ends at the first test and the
// MVC startup is not repeated.
void ZumbraClientMobile::onAnySdk_NotFoundUpdate() {
    if (phase_ != Phase::UpdateCheck) return;
    App::timer().clearTimer(this, &ZumbraClientMobile::onUpdateCheckTimeout);
    // Takes away a question the answer has overtaken. The qualified name calls MyDialog's own
    // hide(), whatever the popup class declares.
    if (updatePromptShown_) UIQuerryMsgPopup::getInstance()->MyDialog::hide();
    updatePromptShown_ = false;
    UIGameCheckUpdateAlert::getInstance()->tryToClose();
    setup();
}

void ZumbraClientMobile::setup() {
    phase_ = Phase::Running;
    playMainBGM();
    App::log().debug(this, "初始化mvc");
    // The facade gets a shared pointer to this object, so the object must itself be held by one;
    // an instance on the stack could not get this far.
    me::ApplicationFacade::getInstance().startup(
        std::static_pointer_cast<ZumbraClientMobile>(sharedFromThis()));
}

void ZumbraClientMobile::showFatal(const std::string& text) {
    // Without layouts no popup can be built: a plain line of text says what went wrong.
    phase_ = Phase::Stopped;
    auto t = std::make_shared<platform::display::TextField>();
    t->setDefaultTextFormat(platform::display::TextFormat("wqy", 22, 0xffffff, true));
    t->setAutoSize("left");
    t->setText(text);
    t->setX(40);
    // Near the middle, raised by about half the 22-unit text: a stage 720 high gives 348. Without
    // a stage it uses a fixed 200.
    t->setY(stage() ? stage()->stageHeight() / 2.0 - 12 : 200);
    t->setName("fatalMessage");
    addChild(t);
}

// Called when the game starts running and again on each activation, as the counterpart of the stop
// in handleDeactivate(). With PlayMainBgm off it does nothing.
void ZumbraClientMobile::playMainBGM() {
    if (!AppConfig::PlayMainBgm) return;
    fw::utils::morv::AudioPlayer::getInstance().PlayBGM(URI::soundUrl() + fw::utils::morv::AudioPlayer::bgm_1,
                                                        true);
}

void ZumbraClientMobile::wheelMouse(int delta) {
    App::log().info("ZumbraClientMobile", "wheelMouse: " + std::to_string(delta));
    // The wheel is ignored while the novice panel's num is anything but 0.
    if (me::view::panel::novice::UINovice::num != 0) return;
    // A negative delta passes 1, zero or a positive one passes 2; with no zoomStep set nothing
    // happens.
    if (zoomStep) zoomStep(delta < 0 ? 1 : 2);
}

void ZumbraClientMobile::findNewGameVersion(const platform::data::Value& reply) {
    App::log().debug("ZumbraClientMobile", "发现新版本，需要更新");
    // A reply that comes while the alert is open is dropped before it is stored, so
    // newVersionReply() keeps matching what is on the screen.
    if (UIPanelUpdateVersionAlert::getInstance()->isShown()) return;
    lastNewVersionReply() = reply;
    // The alert's callback leads only out of the game; there is no way on with the old version
    // from here.
    UIPanelUpdateVersionAlert::show(reply, [] { NATXManager::getInstance().forceExitGame(); });
}

bool ZumbraClientMobile::newVersionShown() {
    return UIPanelUpdateVersionAlert::getInstance()->isShown();
}

// Holds the last reply accepted, even after its alert has closed; before the first one it is a
// default Value. newVersionShown() tells whether the alert is open.
const platform::data::Value& ZumbraClientMobile::newVersionReply() {
    return lastNewVersionReply();
}

void ZumbraClientMobile::handleActivate(Event&) {
    App::log().debug(this, "ZumbraClientMobile.handleActivate stageWH:", stage() ? stage()->stageWidth() : 0,
                     stage() ? stage()->stageHeight() : 0);
    playMainBGM();
}

void ZumbraClientMobile::handleDeactivate(Event&) {
    fw::utils::morv::AudioPlayer::getInstance().stopBGM();
}

void ZumbraClientMobile::onKeyDown(platform::events::KeyboardEvent& e) {
    using platform::events::Keyboard;
    if (e.keyCode == Keyboard::BACK) {
        e.preventDefault();
        // With this switch on, BACK belongs to the log and no longer asks to leave. The contents
        // are put out before they are cleared, so the order matters.
        if (AppConfig::ShutcutTest) {
            App::log().toggle();
            App::log().outputAll();
            App::log().clearContents();
        } else {
            NATXManager::getInstance().Exit();
        }
    } else if (e.keyCode == Keyboard::MENU) {
        // The key is swallowed with no action of its own.
        e.preventDefault();
    }
}

void ZumbraClientMobile::onMouseWheel(platform::events::MouseEvent& e) {
    // onUIloadComplete() switches the stage to full screen; once it is back in the normal state
    // the wheel has no effect.
    if (!stage() || stage()->displayState() == "normal") return;
    wheelMouse(e.delta);
}
