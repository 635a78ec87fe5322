/*
 * Gives channel tests a simulated SDK, a bridge with its listeners registered and a known player.
 * SetUp installs the SDK, subscribes to the bridge's events and fills the shared user; statuses
 * then end up in the events vector, and what the bridge sends to the SDK is read back with
 * sentSince. The bridge, the user and the alert and panel structures are singletons that outlive a
 * test, so SetUp puts them in a known state and TearDown takes the listeners and sources off
 * again.
 */
#pragma once
// The bridge over a simulated channel SDK on the test runtime's clock, with the project's layouts
// and skins so that the popups it opens can be read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "me/model/proxy/UserProxy.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXBaiscEventType.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"
#include "support/ChannelSdk.h"
#include "support/ProjectResources.h"

namespace natxtest {

using platform::native::SimulatedChannelSdk;

class ChannelFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }

    void SetUp() override {
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        auto& h = uitest::ui().harness;
        sdk = testsupport::installChannelSdk([&h] { return h.clock().now(); });
        bridge().registListeners();
        endedApp = 0;
        bridge().endApp = [this] { ++endedApp; };
        me::natx::NATX_Any::sdkPfName.clear();
        using T = me::natxManager::NATXBaiscEventType;
        // The handler holds a bare this pointer, so this list and the one in TearDown must name
        // the same types: a type missing there would leave the bridge calling a destroyed fixture.
        for (const char* type : {T::OnInitSdkSucceed, T::OnLoginSucceed, T::OnLogout, T::OnPaySucceed,
                                 T::OnPayFailed, T::OnSDKPayDoing, T::OnExitGameFail, T::OnAntiAddictCallback,
                                 T::AnySDK_UmengHasNoUpdate, T::OnUpdateFailed})
            bridge().addEventListener(type, this, [this](const me::natxManager::NATXBasicEvent& e) {
                events.emplace_back(e.type, e.data);
            });
        // The expected role and payment strings repeat these values (u9001, 12, 3, 250), so a
        // change here means changing them as well.
        auto& user = *me::model::proxy::UserProxy::getInstance().user();
        user.openid = platform::data::Value("u9001");
        user.name = "青龙";
        user.level = 12;
        user.zoneid = "3";
        user.yuanbao = 250;
        user.firstLogOn = 1700000000;
        user.profile_img = "img_head6.png";
    }

    void TearDown() override {
        using T = me::natxManager::NATXBaiscEventType;
        for (const char* type : {T::OnInitSdkSucceed, T::OnLoginSucceed, T::OnLogout, T::OnPaySucceed,
                                 T::OnPayFailed, T::OnSDKPayDoing, T::OnExitGameFail, T::OnAntiAddictCallback,
                                 T::AnySDK_UmengHasNoUpdate, T::OnUpdateFailed})
            bridge().removeEventListener(type, this);
        // A guild or power source set by one test would otherwise show up in the role data of the
        // next.
        bridge().guildSource = nullptr;
        bridge().teamPowerSource = nullptr;
        me::natx::NATX_Any::sdkPfName.clear();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
    }

    static me::natx::NATX_Any& bridge() { return me::natx::NATX_Any::getInstance(); }

    // The operations sent since `from`, each as "op arg1 arg2 ...".
    std::vector<std::string> sentSince(std::size_t from) const {
        // Take calls().size() before the action and pass it as from; if nothing was sent since,
        // the result is empty.
        std::vector<std::string> out;
        for (std::size_t i = from; i < sdk->calls().size(); ++i) {
            std::string line = sdk->calls()[i].op;
            for (const auto& a : sdk->calls()[i].args)
                line += " " + a;
            out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<SimulatedChannelSdk> sdk;
    // SetUp does not empty this, so a test that calls SetUp again has to clear it.
    std::vector<std::pair<std::string, std::string>> events;
    int endedApp = 0;
};

}  // namespace natxtest
