#pragma once
// The server link on a loopback development server: manual clocks for the timer service, the
// player's local clock and the transport, fresh queue and proxy, popups closed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "App.h"
#include "devserver/DevServer.h"
#include "fw/net/ServiceBase.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/natxManager/NATXManager.h"
#include "me/rpc/ErrCode.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UINovice.h"
#include "platform/data/Json.h"
#include "platform/net/NetService.h"
#include "platform/runtime/DeviceClock.h"
#include "support/ProjectResources.h"

namespace linktest {

using platform::data::Value;
namespace ua = me::view::panel::alert::useAlert;

inline std::filesystem::path makeTempDir(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("link-" + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

class LinkHarness : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::installProjectLayouts();
        // With the skins in the asset store no popup picture is requested from the network.
        testsupport::installProjectSkins();
        root = makeTempDir("server");
        std::filesystem::create_directories(root / "www");
        std::filesystem::create_directories(root / "fixtures");
        fixture("default", R"({"err": 0, "result": {"ok": 1}, "num": 3})");
        devserver::DevServer::Options o;
        o.contentRoot = root / "www";
        o.fixturesDir = root / "fixtures";
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        o.checkSession = checkSession;
        server = std::make_unique<devserver::DevServer>(o);
        server->start();

        platform::runtime::DeviceClock::setNowMsSource([this] { return static_cast<double>(wallMs); });
        App::timer().setClock([this] { return clockMs; });
        App::log().setDebugOutput(false);
        App::log().clearContents();
        platform::net::NetSettings s;
        s.extraCaFile = DEVSERVER_CERT_DIR "/cert.pem";
        net = std::make_unique<platform::net::NetService>([this] { return clockMs; }, s);
        freshLink();

        *me::model::proxy::UserProxy::getInstance().user() = me::model::vo::Player();
        me::model::proxy::MessageProxy::getInstance().initMessage(Value());
        me::view::panel::novice::UINovice::num = 0;
        me::natxManager::NATXManager::getInstance().clearNativeLog();
        closePopups();
    }

    void TearDown() override {
        closePopups();
        // The queue keeps its transport: give it one of its own before this one goes.
        fw::net::ServiceBase::resetInstance(spareNet());
        me::model::proxy::ServiceProxy::resetInstance();
        net.reset();
        server.reset();
        platform::runtime::DeviceClock::reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    static platform::net::NetService& spareNet() {
        static platform::net::NetService s;
        return s;
    }

    // A new queue and service proxy, as at start.
    void freshLink() {
        closePopups();
        fw::net::ServiceBase::resetInstance(*net);
        me::model::proxy::ServiceProxy::resetInstance();
        ASSERT_TRUE(proxy().connect(server->gatewayUrl()));
    }

    static void closePopups() {
        ua::UIWarnMsgPopup::getInstance()->hide();
        ua::UIQuerryMsgPopup::getInstance()->hide();
        if (ua::UIInfoMsgAlert::getInstance()->isShown()) ua::UIInfoMsgAlert::getInstance()->tap();
        ua::UIWaitSvcPopup::hide();
    }

    void fixture(const std::string& name, const std::string& json) {
        std::ofstream(root / "fixtures" / (name + ".json"), std::ios::binary) << json;
    }

    // The development server's own replies for these command codes.
    void shippedFixtures(std::initializer_list<const char*> codes) {
        for (const char* code : codes)
            shippedFixtureAs(code, code);
    }
    // A shipped reply ("7319@guildchair") answering as another name: "7319" serves it to every
    // account of the test, as the members of one guild share the guild's replies.
    void shippedFixtureAs(const std::string& shipped, const std::string& name) {
        std::filesystem::copy_file(
            std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / (shipped + ".json"),
            root / "fixtures" / (name + ".json"), std::filesystem::copy_options::overwrite_existing);
    }

    // One server call of a proxy: what it must send, and that its reply reaches the callback.
    struct CallCase {
        const char* name;
        std::function<void(std::function<void(const Value&)>)> send;
        int cmd;
        const char* paras;
    };
    template <class Cases>
    void expectEachCall(const Cases& cases) {
        std::size_t n = server->calls().size();
        for (const auto& c : cases) {
            fixture(std::to_string(c.cmd),
                    R"({"err": 0, "result": {"echo": ")" + std::string(c.name) + R"("}})");
            Value got;
            c.send([&](const Value& r) { got = r; });
            ASSERT_TRUE(settle(++n)) << c.name;
            const Value sent = server->calls().at(n - 1);
            EXPECT_EQ(sent["cmd"].toInt(), c.cmd) << c.name;
            EXPECT_EQ(platform::data::Json::stringify(sent["paras"]), c.paras) << c.name;
            EXPECT_EQ(got["echo"].toString(), c.name);
        }
    }

    // Each call answered with a quiet error code, one after the other, after `before` calls.
    template <class Calls>
    void refuseEach(const Calls& calls, std::size_t before = 0) {
        for (const auto& send : calls) {
            server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
            send();
            ASSERT_TRUE(settle(++before));
            closePopups();
            advance(1000);
        }
    }

    template <class Set>
    static devserver::Fault makeFault(Set set) {
        devserver::Fault f;
        set(f);
        return f;
    }
    static devserver::Fault holdFault() {
        return makeFault([](devserver::Fault& f) { f.hold = true; });
    }
    static devserver::Fault errFault(int err) {
        return makeFault([err](devserver::Fault& f) { f.err = err; });
    }
    static devserver::Fault httpFault(int status) {
        return makeFault([status](devserver::Fault& f) { f.httpStatus = status; });
    }

    static me::model::proxy::ServiceProxy& proxy() { return me::model::proxy::ServiceProxy::instance(); }
    static fw::net::ServiceBase& queue() { return fw::net::ServiceBase::instance(); }
    static me::model::vo::Player& user() { return *me::model::proxy::UserProxy::getInstance().user(); }
    static ua::UIQuerryMsgPopup& query() { return *ua::UIQuerryMsgPopup::getInstance(); }
    static ua::UIWarnMsgPopup& warning() { return *ua::UIWarnMsgPopup::getInstance(); }
    static ua::UIInfoMsgAlert& toast() { return *ua::UIInfoMsgAlert::getInstance(); }
    static ua::UIWaitSvcPopup& cover() { return *ua::UIWaitSvcPopup::getInstance(); }

    // Runs the transport until the condition holds; the wall-clock bound only keeps a broken test
    // from hanging.
    template <class Pred>
    bool pumpUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            net->wait(5);
            net->update();
        }
        return true;
    }
    // Until the server has seen n calls and every answer has been delivered.
    bool settle(std::size_t n) {
        return pumpUntil(
            [&] { return server->calls().size() >= n && queue().connection().callsInFlight() == 0; });
    }
    // Like pumpUntil, letting the queue send what waits behind other calls (the configuration load
    // queues the pet-book set levels, for instance).
    template <class Pred>
    bool pumpQueued(Pred done) {
        return pumpUntil([&] {
            if (queue().connection().callsInFlight() == 0 && queue().queueLength() > 0) advance(1000);
            return done();
        });
    }
    // The last request of a command the server has seen; undefined when none.
    platform::data::Value lastCallOf(std::int64_t cmd) const {
        const auto calls = server->calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if ((*it)["cmd"].toInt() == cmd) return *it;
        return {};
    }
    // Runs the timer service and the transport in steps of 100 ms until the condition holds.
    template <class Pred>
    bool run(Pred done, int steps = 3000) {
        for (int i = 0; i < steps; ++i) {
            if (done()) return true;
            advance(100);
            if (queue().connection().callsInFlight() > 0) net->wait(1);
            net->update();
        }
        return done();
    }
    // Moves every clock on and runs one frame of the timer service.
    void advance(std::int64_t ms) {
        clockMs += ms;
        wallMs += ms;
        App::timer().tick();
    }

    std::filesystem::path root;
    std::int64_t clockMs = 1000;
    std::int64_t wallMs = 1'700'000'000'000;
    std::unique_ptr<devserver::DevServer> server;
    // The session check of the player-info and registration calls; tests of the login identity set it.
    bool checkSession = false;
    std::unique_ptr<platform::net::NetService> net;
};

}  // namespace linktest
