/*
 * Prepares the world the lottery tests draw in and gives them short helpers for driving it. SetUp
 * loads the shipped replies of one account into the global configuration, player and island,
 * serves the draw replies from the test's own server and registers the two window commands. Tests
 * then show and hide windows by notification, tap children by name and read ticket counts from the
 * island. Windows, commands and proxies are shared by the whole program, so TearDown hides the
 * windows, removes the commands and reloads the default sample.
 */
#pragma once
// The lotteries' link tests: the configuration, player and island of the account "lucky", the
// lottery fixtures of the development server, the windows' commands, and taps by child name.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/huodong/CmdActionItemView.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/controller/command/huodong/CmdPanelZhuanPan.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/huodong/LotteryEffect.h"
#include "me/view/panel/huodong/UIGoumaidaojuAlert.h"
#include "me/view/panel/huodong/UIPanelActionItemView.h"
#include "me/view/panel/huodong/UIPanelChouJiang.h"
#include "me/view/panel/huodong/UIPanelShowAward.h"
#include "me/view/panel/huodong/UIPanelZhuanPan.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/events/MouseEvent.h"

namespace linktest {

using me::controller::command::huodong::CmdPanelChouJiang;
using me::view::panel::huodong::UIGoumaidaojuAlert;
using me::view::panel::huodong::UIPanelChouJiang;
using me::view::panel::huodong::UIPanelShowAward;
using me::view::panel::huodong::UIPanelZhuanPan;

// In seconds. The clock lies 50400 s, or 14 hours, after the start of a window 600000 s long, so a
// draw made on it is inside.
inline constexpr double kWindowStart = 1766700000, kWindowEnd = 1767300000, kLuckyClock = 1766750400;

// Reads the shipped file and not the copy the test's server answers from, so a reply replaced with
// fixture() does not change what is loaded here.
inline Value shippedJson(const std::string& name) {
    std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::data::Json::parse(text.str());
}

// A tap on the named child anywhere below a window, as the pointer gives it.
inline bool tapNamed(platform::display::DisplayObjectContainer& from, const std::string& name) {
    // Searches depth first in child order and taps the first match, visible or not; of two
    // children with one name the earlier is reached.
    for (int i = 0; i < from.numChildren(); ++i) {
        auto c = from.getChildAt(i);
        if (!c) continue;
        if (c->name() == name) {
            c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
            return true;
        }
        if (auto* box = dynamic_cast<platform::display::DisplayObjectContainer*>(c.get()))
            if (tapNamed(*box, name)) return true;
    }
    return false;
}

class LotteryLinkHarness : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shippedJson("6002@lucky.json")["result"]));
        // A name with @ is the reply for that account; the plain code serves accounts without one
        // of their own.
        shippedFixtures({"6708", "6708@refused", "6722", "6722@refused", "6709", "6709@lucky", "6709@refused",
                         "6734", "6734@refused", "6748", "6748@refused", "6749", "6749@refused"});
        auto& users = me::model::proxy::UserProxy::getInstance();
        // island and users.map share one map, so stored() sees the tickets the game takes.
        // Decoding it anew gives each test the shipped counts.
        users.map = me::model::vo::map::DragMap::fromServer(shippedJson("6001@lucky.json")["result"]["map"]);
        island = users.map;
        // Has to precede setGold() and setCash(), since as() replaces the whole player.
        as("lucky", kLuckyClock);
        user().setGold(80000);
        user().setCash(200);
        auto& links = users.links();
        links.confirmActiveItem = [](std::int32_t t, std::int32_t n, std::function<void()> ok) {
            UIGoumaidaojuAlert::show(t, n, std::move(ok));
        };
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<CmdPanelChouJiang>("PanelChouJiangCommand");
        f.registerCommand<me::controller::command::huodong::CmdPanelZhuanPan>("CmdPanelZhuanPan");
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide notifications travel through the commands, so they are sent before the commands
        // are removed.
        f.sendNotification("PanelChouJiangCommand", Value::array(), "PanelChouJiangCommand_hide");
        f.removeCommand("PanelChouJiangCommand");
        f.sendNotification("CmdPanelZhuanPan", Value::array(), "CmdPanelZhuanPan_hide");
        f.removeCommand("CmdPanelZhuanPan");
        UIPanelShowAward::getInstance()->hide();
        if (query().isShown()) query().hide();
        UIGoumaidaojuAlert::getInstance()->hide();
        me::model::proxy::UserProxy::getInstance().links().confirmActiveItem = nullptr;
        closePopups();
        if (warning().isShown()) warning().hide();
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // Assigns into the shared player object, so gold, cash and draw counters fall back to a new
    // Player's values; set them after this call.
    void as(const std::string& account, double clock) {
        user() = me::model::vo::Player();
        user().openid = Value(account);
        user().setTs(clock);
    }
    static void wheel(const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("CmdPanelZhuanPan", body, type);
    }
    static UIPanelZhuanPan& turntable() { return *UIPanelZhuanPan::getInstance(); }
    // Runs the spin to its end in steps of 10 ms; the steps it took, and the wait before its first.
    int spinToEnd(std::int64_t* firstWait = nullptr) {
        const std::int64_t start = clockMs;
        std::int64_t first = -1;
        // The bound of 20000 steps is 200 s of test time and stops a spin that would not end. The
        // first wait is measured to 10 ms and stays -1 when no step was taken.
        for (int i = 0; i < 20000 && turntable().spinning(); ++i) {
            advance(10);
            if (first < 0 && turntable().spinStep() > 0) first = clockMs - start;
        }
        if (firstWait) *firstWait = first;
        return turntable().lastSpinSteps();
    }
    static void daily(const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("PanelChouJiangCommand", body, type);
    }
    std::int32_t stored(const std::string& id) const {
        const auto s = island->getStoreStoneMapItemById(id);
        return s ? s->count : 0;
    }
    // A failed assertion here leaves this helper and not the test, which runs on with the failure
    // recorded.
    static void tap(const std::string& name) { ASSERT_TRUE(tapNamed(window(), name)) << name; }
    static void tapWheel(const std::string& name) { ASSERT_TRUE(tapNamed(turntable(), name)) << name; }
    static UIPanelChouJiang& window() { return *UIPanelChouJiang::getInstance(); }
    static std::string label(const std::shared_ptr<osvan::core::components::Label>& l) {
        return l ? l->text() : "<none>";
    }
    static std::string label(const std::shared_ptr<osvan::core::components::NumberClip>& n) {
        return n ? n->labels().value_or("") : "<none>";
    }
};

}  // namespace linktest
