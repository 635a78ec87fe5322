/*
 * Start-up is driven by a status event: the constructor sends the init command through the
 * channel, and the listener for its answer creates main_, so main() is null until then. The SDK
 * callbacks keep a reference to the application, which must therefore outlive them. reachedLogin
 * combines the main class's phase with the state of the registered mediator.
 */
#include "ClientStartup.h"

#include "AppConfig.h"
#include "ZumbraClientMobile.h"
#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "me/ApplicationFacade.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/ApplicationMediator.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"
#include "platform/runtime/Application.h"

namespace client {

using com::quenda::mirbane::extendsion::ExtendSion;

ClientStartup::ClientStartup(platform::runtime::Application& app, Options options) : app_(app) {
    platform::native::SimulatedChannelSdk::Config config;
    config.startupKey = AppConfig::sdkStartupKey();
    if (!options.account.empty()) config.loginResponse = options.account;
    sdk_ = std::make_shared<platform::native::SimulatedChannelSdk>(config, [&app] { return app.now(); });
    sdk_->setDelay(me::natx::NATX_Any::Cmd_GetChanelStr, options.channelDelayMs);
    sdk_->setDelay(me::natx::NATX_Any::Cmd_UmengManualUpdate, options.updateDelayMs);
    sdk_->onForceExit([&app] { app.quit(0); });
    me::natxManager::NATXManager::getInstance().onExit = [&app] { app.quit(0); };
    auto sdk = sdk_;
    platform::native::ExtensionRegistry::instance().install(
        ExtendSion::EXTENSION_ID,
        [sdk](std::string_view) -> std::shared_ptr<platform::native::ExtensionBackend> { return sdk; });

    auto& channel = ExtendSion::getInstance();
    // The backend is installed before this reconnect, and the listener is added before Cmd_InitSDK
    // is sent, so that an answer arriving during that call is already heard.
    channel.reconnect();
    channel.addStatusListener(this, [this](const platform::native::StatusEvent& e) {
        // main_ doubles as the done flag: other codes leave the listener waiting, and a repeated
        // success cannot create a second main class.
        if (e.code != "initsucees" || main_) return;
        ExtendSion::getInstance().removeStatusListener(this);
        main_ = std::make_shared<ZumbraClientMobile>();
        app_.stage().addChild(main_);
    });
    channel.callContextFuntion(me::natx::NATX_Any::Cmd_InitSDK, AppConfig::sdkStartupKey());
}

ClientStartup::~ClientStartup() {
    // The listener captures this, so it must go with the object even when no success status ever
    // came.
    ExtendSion::getInstance().removeStatusListener(this);
}

bool ClientStartup::reachedLogin() const {
    if (!main_ || main_->phase() != ZumbraClientMobile::Phase::Running) return false;
    auto m = me::ApplicationFacade::getInstance().retrieveMediator<me::view::mediator::ApplicationMediator>(
        me::view::mediator::ApplicationMediator::NAME);
    return m && m->connected();
}

}  // namespace client
