/*
 * Drives NetConnection against a loopback gateway and checks how a call ends: with a result, with
 * a remote fault, or with a status event on the connection. A call is started with call(), and its
 * ending is delivered while the service is ticked through update(), so the tests pump until an
 * Outcome or the shared status list fills. The Remoting fixture owns the connection, and faults
 * set on the server choose how it misbehaves. Two tests outside the fixture feed in raw HTTP
 * replies and try addresses that connect() must refuse. Call time limits run on clockMs, which the
 * tests move by hand.
 */
#include "platform/net/NetConnection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Loopback.h"
#include "RawReplyServer.h"

using platform::data::Value;
using platform::net::NetConnection;
using platform::net::NetStatusEvent;
using platform::net::Responder;

namespace {

// What one call ended with.
struct Outcome {
    platform::data::ValueArray results, faults;
    std::vector<NetStatusEvent> statuses;
    // Zero means the call is still open, so the pumps use this as their end test. Any kind of
    // ending counts, which lets a wrong kind stop the pump and fail on the checks instead of
    // running into the time limit.
    std::size_t count() const { return results.size() + faults.size() + statuses.size(); }
};

// The handlers keep a reference to the Outcome, so it has to outlive the call, or the connection
// must be closed before it goes out of scope.
Responder respond(Outcome& o) {
    return Responder{[&o](const Value& v) { o.results.push_back(v); },
                     [&o](const Value& v) { o.faults.push_back(v); }};
}

// Builds the argument the gateway dispatches on. The token and signature fields are sent as
// explicit nulls, and paras defaults to an empty array rather than null.
Value record(int cmd, Value paras = Value::array()) {
    return Value::object({{"ope", 1}, {"cmd", cmd}, {"paras", paras}, {"tk", nullptr}, {"sig", nullptr}});
}

// Adds a connected NetConnection to the loopback server and service. Status events belong to the
// connection and not to one call, so they collect in a shared list beside the per-call Outcome.
class Remoting : public nettest::Loopback {
  protected:
    void SetUp() override {
        Loopback::SetUp();
        // Answers the commands that have no fixture of their own, such as 4242 below; 6001 gets
        // the fuller reply that follows.
        nettest::writeFile(root / "fixtures/default.json",
                           R"({"err":0,"result":{"ok":true},"num":0,"tag":null})");
        nettest::writeFile(
            root / "fixtures/6001.json",
            R"({"err":0,"result":{"name":"神兽","level":7},"msgid":"m1","sig":"s1","ts":1700000000,)"
            R"("num":3,"tag":{"hammer":1},"updateGift":{}})");
        conn = std::make_unique<NetConnection>(*service);
        // A fatal failure here makes gtest skip the test body, so the tests can use conn without
        // checking it again.
        ASSERT_TRUE(conn->connect(server->gatewayUrl()));
        conn->onNetStatus = [this](const NetStatusEvent& e) { status.push_back(e); };
    }
    void TearDown() override {
        // The connection goes first, while the service it runs on and the status list its handler
        // writes to still exist.
        conn.reset();
        Loopback::TearDown();
    }
    // One call, pumped until it ends; the status events of the connection are added to the outcome.
    Outcome callOnce(int cmd) {
        Outcome o;
        // Events left from an earlier call would satisfy the pump at once and be taken for this
        // call's ending.
        status.clear();
        conn->call("AppServer.api", respond(o), record(cmd));
        // ASSERT_TRUE cannot be used in a function that returns a value. If the pump gives up, the
        // Outcome comes back empty and the caller's size checks fail.
        EXPECT_TRUE(pump([&] { return o.count() + status.size() > 0; }));
        o.statuses = status;
        return o;
    }
    std::unique_ptr<NetConnection> conn;
    std::vector<NetStatusEvent> status;
};

TEST_F(Remoting, ResultsReachTheirOwnResponder) {
    Outcome a, b;
    // A string, an integer and a boolean, so the checks at the end can show that argument types
    // survive encoding and not just their values.
    conn->call("AppServer.api", respond(a), record(6001, Value::array({"1", 2, true})));
    conn->call("AppServer.api", respond(b), record(4242));
    EXPECT_EQ(conn->callsInFlight(), 2u) << "one request per call, sent together";
    // Waits for both endings, because the replies may come in either order and stopping at the
    // first would leave the other Outcome empty.
    ASSERT_TRUE(pump([&] { return a.count() && b.count(); }));
    ASSERT_EQ(a.results.size(), 1u);
    ASSERT_EQ(b.results.size(), 1u);
    EXPECT_TRUE(status.empty());
    const Value& ra = a.results[0];
    EXPECT_EQ(ra["err"].toInt(), 0);
    EXPECT_EQ(ra["result"]["name"].asString(), "神兽");
    EXPECT_EQ(ra["msgid"].asString(), "m1");
    EXPECT_EQ(ra["sig"].asString(), "s1");
    EXPECT_EQ(ra["ts"].toNumber(), 1700000000);
    EXPECT_EQ(ra["num"].toInt(), 3);
    EXPECT_EQ(ra["tag"]["hammer"].toInt(), 1);
    const Value& rb = b.results[0];
    EXPECT_TRUE(rb["result"]["ok"].toBoolean()) << "unknown commands get the default reply";
    // The default fixture holds neither ts nor msgid, so these two checks show that they are
    // filled in before the reply reaches the client.
    EXPECT_TRUE(rb["ts"].isNumber());
    EXPECT_TRUE(rb["msgid"].isString());

    // The gateway saw each record whole. Both requests are in flight at once, so they may arrive in
    // either order.
    auto calls = server->calls();
    ASSERT_EQ(calls.size(), 2u);
    if (calls[0]["cmd"].toInt() != 6001) std::swap(calls[0], calls[1]);
    EXPECT_EQ(calls[0]["cmd"].toInt(), 6001);
    EXPECT_EQ(calls[0]["paras"][0].asString(), "1");
    EXPECT_EQ(calls[0]["paras"][1].toInt(), 2);
    EXPECT_TRUE(calls[0]["paras"][2].asBool());
    EXPECT_TRUE(calls[0]["tk"].isNull());
    EXPECT_EQ(calls[1]["cmd"].toInt(), 4242);
    EXPECT_EQ(conn->callsInFlight(), 0u);
}

// The class name travels with the encoded object: it is set on the record here and read back from
// what the gateway decoded.
TEST_F(Remoting, TypedRecordsKeepTheirClassAlias) {
    Value rec = record(6001);
    rec.asObject().setClassName("me.model.vo.RequestVo");
    Outcome o;
    conn->call("AppServer.api", respond(o), rec);
    ASSERT_TRUE(pump([&] { return o.count() + status.size() > 0; }));
    ASSERT_EQ(o.results.size(), 1u);
    auto calls = server->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].asObject().className(), "me.model.vo.RequestVo");
}

TEST_F(Remoting, ErrorCodesAreRepliesAndRemoteFaultsGoToOnFault) {
    // A non-zero err is part of a normal reply. It replaces only the code, the fixture's result is
    // still there, and the caller gets it through onResult.
    devserver::Fault err;
    err.err = 10;
    server->pushFault(err);
    Outcome o = callOnce(6001);
    ASSERT_EQ(o.results.size(), 1u);
    EXPECT_EQ(o.results[0]["err"].toInt(), 10);
    EXPECT_EQ(o.results[0]["result"]["name"].asString(), "神兽");

    // This one is answered as a fault message, so it reaches onFault and raises no status event:
    // the transport itself worked.
    devserver::Fault remote;
    remote.remoteFault = true;
    server->pushFault(remote);
    o = callOnce(6001);
    EXPECT_TRUE(o.results.empty());
    EXPECT_TRUE(o.statuses.empty());
    ASSERT_EQ(o.faults.size(), 1u);
    EXPECT_EQ(o.faults[0]["faultCode"].asString(), "Server.Error");

    devserver::Fault slow;
    slow.delayMs = 30;
    server->pushFault(slow);
    o = callOnce(6001);
    EXPECT_EQ(o.results.size(), 1u) << "a late answer is still an answer";

    // Faults are per call: the next call is answered normally.
    o = callOnce(6001);
    EXPECT_EQ(o.results.size(), 1u);
}

TEST_F(Remoting, ABrokenFixtureIsReportedAsARemoteFault) {
    // The text stops being JSON after the comma. The server has to answer with a fault that
    // explains this, so that a bad fixture does not look like a network failure.
    nettest::writeFile(root / "fixtures/777.json", "{\"err\": 0, broken");
    Outcome o = callOnce(777);
    ASSERT_EQ(o.faults.size(), 1u);
    EXPECT_EQ(o.faults[0]["faultCode"].asString(), "Server.Fixture");
    EXPECT_NE(o.faults[0]["faultString"].asString().find("JSON"), std::string::npos)
        << o.faults[0]["faultString"].asString();
}

// In these cases there is no usable reply to hand to a responder, so the connection reports the
// failure. A body that arrives but cannot be decoded gets its own code, kCallBadVersion, apart
// from the HTTP and socket failures.
TEST_F(Remoting, TransportFailuresBecomeOneStatusEvent) {
    struct Case {
        const char* name;
        devserver::Fault fault;
        const char* code;
    };
    devserver::Fault s500, s404, drop, junk;
    s500.httpStatus = 500;
    s404.httpStatus = 404;
    drop.drop = true;
    junk.malformedBody = true;
    for (const Case& c : {Case{"status 500", s500, NetConnection::kCallFailed},
                          Case{"status 404", s404, NetConnection::kCallFailed},
                          Case{"dropped connection", drop, NetConnection::kCallFailed},
                          Case{"malformed body", junk, NetConnection::kCallBadVersion}}) {
        SCOPED_TRACE(c.name);
        // Unlike a pushed fault, which is used up by one call, a command fault stays until it is
        // replaced or cleared. Each round replaces the one before it.
        server->setCommandFault(6001, c.fault);
        Outcome o = callOnce(6001);
        // Let any stray second event show up.
        for (int i = 0; i < 5; ++i)
            service->update();
        // callOnce() copied the list as soon as the first event came, so it is copied again to
        // include whatever the extra ticks brought.
        o.statuses = status;
        EXPECT_TRUE(o.results.empty());
        EXPECT_TRUE(o.faults.empty());
        ASSERT_EQ(o.statuses.size(), 1u);
        EXPECT_EQ(o.statuses[0].code, c.code);
        EXPECT_EQ(o.statuses[0].level, "error");
        EXPECT_EQ(o.statuses[0].info()["code"].asString(), c.code);
    }
    // Without this the malformed-body fault of the last round would hit the next call too.
    server->clearFaults();
    EXPECT_EQ(callOnce(6001).results.size(), 1u) << "a failure leaves the connection usable";
}

// Three ways to have no usable peer: a failed certificate check, no connect() at all, and a port
// where nothing listens any more. They share one Outcome, so the final count of zero shows that no
// responder was called in any of them.
TEST_F(Remoting, UntrustedGatewayAndNoGatewayAreReported) {
    auto untrusted = makeService("");
    NetConnection c(*untrusted);
    ASSERT_TRUE(c.connect(server->gatewayUrl()));
    std::vector<NetStatusEvent> seen;
    c.onNetStatus = [&](const NetStatusEvent& e) { seen.push_back(e); };
    Outcome o;
    c.call("AppServer.api", respond(o), record(6001));
    // This connection runs on its own service, so that service has to be pumped; ticking the
    // fixture's would never move the call.
    ASSERT_TRUE(pump([&] { return !seen.empty(); }, untrusted.get()));
    EXPECT_EQ(seen[0].code, NetConnection::kCallProhibited);
    EXPECT_EQ(server->calls().size(), 0u) << "nothing was sent to a peer that failed the check";

    NetConnection idle(*service);
    std::vector<NetStatusEvent> idleSeen;
    idle.onNetStatus = [&](const NetStatusEvent& e) { idleSeen.push_back(e); };
    idle.call("AppServer.api", respond(o), record(6001));
    EXPECT_TRUE(idleSeen.empty()) << "reported on the tick, not inside call()";
    service->update();
    ASSERT_EQ(idleSeen.size(), 1u);
    EXPECT_EQ(idleSeen[0].code, NetConnection::kCallFailed);
    EXPECT_EQ(idle.callsInFlight(), 0u);

    // The port is read while the server is up. connect() still succeeds afterwards, since it does
    // not try to reach the peer; the failure shows only once a call is made.
    int port = server->port();
    server->stop();
    NetConnection gone(*service);
    ASSERT_TRUE(
        gone.connect("https://127.0.0.1:" + std::to_string(port) + devserver::DevServer::kGatewayPath));
    std::vector<NetStatusEvent> goneSeen;
    gone.onNetStatus = [&](const NetStatusEvent& e) { goneSeen.push_back(e); };
    gone.call("AppServer.api", respond(o), record(6001));
    ASSERT_TRUE(pump([&] { return !goneSeen.empty(); }));
    EXPECT_EQ(goneSeen[0].code, NetConnection::kCallFailed);
    EXPECT_EQ(o.count(), 0u);
}

TEST_F(Remoting, AStalledGatewayFailsTheCallWithoutBlockingTheTick) {
    devserver::Fault hold;
    hold.hold = true;
    server->setCommandFault(6001, hold);
    struct Case {
        const char* name;
        std::int64_t timeout, idle;
    };
    // Each round sets one limit and leaves the other at zero, which switches it off. std::max then
    // picks the limit under test: 30000 ms for the stall and 8000 ms for the time-out.
    for (const Case& c : {Case{"stall", 0, 30000}, Case{"time-out", 8000, 0}}) {
        SCOPED_TRACE(c.name);
        status.clear();
        conn->timeoutMs = c.timeout;
        conn->idleTimeoutMs = c.idle;
        Outcome o;
        conn->call("AppServer.api", respond(o), record(6001));
        // The gateway holds its answer; the ticks go on returning.
        for (int i = 0; i < 50; ++i) {
            service->wait(1);
            service->update();
        }
        // Real time has passed but clockMs has not moved, so neither limit may have fired yet.
        EXPECT_EQ(o.count() + status.size(), 0u);
        // Jumping the clock by the whole limit makes the very next tick end the call, with no real
        // waiting.
        clockMs += std::max(c.timeout, c.idle);
        service->update();
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0].code, NetConnection::kCallFailed);
        EXPECT_EQ(o.count(), 0u);
    }
    server->release();
}

// Covers both ways to abandon calls: close() from outside, and destroying the connection from
// inside one of its own handlers. In neither case may the service keep a transfer going.
TEST_F(Remoting, CloseAndDestroyDropCallsInFlight) {
    Outcome o;
    conn->call("AppServer.api", respond(o), record(6001));
    conn->call("AppServer.api", respond(o), record(6001));
    conn->close();
    EXPECT_EQ(conn->callsInFlight(), 0u);
    EXPECT_EQ(service->activeCount(), 0u);
    // Gives replies already on their way time to arrive, so that a late delivery to a closed call
    // would show up in the Outcome.
    for (int i = 0; i < 20; ++i) {
        service->wait(5);
        service->update();
    }
    EXPECT_EQ(o.count(), 0u);

    // A result handler may destroy the connection that called it; its other call is dropped.
    bool first = false;
    Outcome later;
    conn->call("AppServer.api",
               Responder{[&](const Value&) {
                             // The flag is set before the reset, so the handler does nothing more
                             // once the connection that called it is gone.
                             first = true;
                             conn.reset();
                         },
                         {}},
               record(6001));
    // The two replies can come in either order, so this call may have ended before the handler
    // runs. For that reason only the service's active count is checked, not the contents of later.
    conn->call("AppServer.api", respond(later), record(4242));
    ASSERT_TRUE(pump([&] { return first; }));
    for (int i = 0; i < 20; ++i) {
        service->wait(5);
        service->update();
    }
    EXPECT_EQ(service->activeCount(), 0u);
}

// Replies that break HTTP itself are failed calls the player may retry; only a redirect the
// client refuses to follow is a prohibited one.
TEST(NetConnectionReplies, BrokenHttpRepliesAreFailedCallsNotProhibitedOnes) {
    struct Case {
        const char* name;
        const char* reply;
        const char* code;
    };
    const Case cases[] = {
        {"malformed status line", "HTTP/1.1 abc OK\r\nContent-Length: 2\r\n\r\nhi",
         NetConnection::kCallFailed},
        {"no status line (HTTP/0.9)", "hello, no status line here", NetConnection::kCallFailed},
        {"HTTP/0.9 status line", "HTTP/0.9 200 OK\r\nContent-Length: 2\r\n\r\nhi",
         NetConnection::kCallFailed},
        {"unknown version", "HTTP/3.0 200 OK\r\nContent-Length: 2\r\n\r\nhi", NetConnection::kCallFailed},
        {"1xx then junk", "HTTP/1.1 150 Whatever\r\nContent-Length: 2\r\n\r\nhi", NetConnection::kCallFailed},
        {"lone 1xx", "HTTP/1.1 102 Processing\r\n\r\n", NetConnection::kCallFailed},
        {"redirect to a refused scheme",
         "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n",
         NetConnection::kCallProhibited},
    };
    platform::net::NetService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::RawReplyServer server(c.reply);
        // The listener leaves its port at 0 when it could not be set up, and the address built
        // from it would be meaningless.
        ASSERT_NE(server.port(), 0);
        NetConnection conn(service);
        ASSERT_TRUE(conn.connect(server.url("/gateway")));
        std::vector<NetStatusEvent> seen;
        conn.onNetStatus = [&](const NetStatusEvent& e) { seen.push_back(e); };
        Outcome o;
        conn.call("AppServer.api", respond(o), record(6001));
        // Real time bounds the loop here, because this service is built without the hand-moved
        // clock.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (seen.empty() && std::chrono::steady_clock::now() < deadline) {
            service.wait(10);
            service.update();
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].code, c.code) << seen[0].description;
        EXPECT_EQ(o.count(), 0u);
    }
}

// An app: address and a bare path are fine for URLLoader but not for a gateway, which must be
// reached over HTTP. After each refusal the same object stays unconnected and still accepts a good
// address, without any server running.
TEST(NetConnectionAddress, ConnectRefusesWhatIsNoWebAddress) {
    platform::net::NetService service;
    NetConnection c(service);
    for (const char* bad :
         {"", "ftp://127.0.0.1/g", "app:/gateway", "/Vessimo/Gameserver/Amfphp/index.php", "https:"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(c.connect(bad));
        EXPECT_FALSE(c.connected());
    }
    EXPECT_TRUE(c.connect("https://127.0.0.1:1/Vessimo/Gameserver/Amfphp/index.php"));
    EXPECT_EQ(c.uri(), "https://127.0.0.1:1/Vessimo/Gameserver/Amfphp/index.php");
}

}  // namespace
