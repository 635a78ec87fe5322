#include "devserver/DevServer.h"
#include "devserver/Gateway.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <string>
#include <vector>

#include "Loopback.h"
#include "platform/amf/AmfPacket.h"
#include "platform/data/Json.h"
#include "platform/display/BitmapData.h"
#include "platform/net/URLLoader.h"

using platform::data::Json;
using platform::net::NetError;
using platform::net::NetService;
using platform::net::URLLoader;
using platform::net::URLRequest;

namespace {

// The shipped folders, with the main package mounted from a folder of the test's own.
class ShippedServer : public ::testing::Test {
  protected:
    void SetUp() override {
        nettest::writeFile(packages / "main.pkg", "package bytes");
        nettest::writeFile(packages / "main.pkg.sig", "signature bytes");
        devserver::DevServer::Options o;
        o.contentRoot = GAME_SOURCE_DIR "/devserver/www";
        o.fixturesDir = GAME_SOURCE_DIR "/devserver/fixtures";
        o.mounts.emplace_back("/download/1.7.20/fenwick/pkg/", packages);
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        server = std::make_unique<devserver::DevServer>(o);
        server->start();
        platform::net::NetSettings s;
        s.extraCaFile = nettest::certFile();
        service = std::make_unique<NetService>(platform::net::NetClock{}, s);
    }
    void TearDown() override {
        service.reset();  // its open connections first, so the server need not wait them out
        server.reset();
    }
    // Body of a GET, or the failure's text prefixed with "!".
    std::string get(const std::string& path, NetService* svc = nullptr) {
        if (!svc) svc = service.get();
        URLLoader loader(*svc);
        std::string out;
        bool done = false;
        loader.onComplete = [&] {
            out = loader.text();
            done = true;
        };
        loader.onIoError = loader.onSecurityError = [&](const NetError& e) {
            out = "!" + e.text;
            done = true;
        };
        loader.load(URLRequest(server->baseUrl() + path));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            svc->wait(10);
            svc->update();
        }
        return out;
    }
    TempFolder packageFolder;
    std::filesystem::path packages = packageFolder.path();
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<NetService> service;
};

TEST_F(ShippedServer, ServesContentDownloadAndPolicyHosts) {
    auto list = Json::parse(get("/Vessimo/Gameserver/serverlist.json?ver=1700000000000"));
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list[0]["host"].asString(), "127.0.0.1:" + std::to_string(server->port()))
        << "the list names this server";

    std::string xml = get("/download/1.7.20/fenwick/configuration.xml");
    EXPECT_NE(xml.find("<configuration versionNum="), std::string::npos) << xml;

    EXPECT_EQ(get("/download/1.7.20/fenwick/pkg/main.pkg"), "package bytes");
    EXPECT_EQ(get("/download/1.7.20/fenwick/pkg/main.pkg.sig"), "signature bytes");

    for (const char* folder : {"mirb", "mirbtallu", "mirbkestrinoversea"})
        for (const char* file : {"Privacy_policy.txt", "User_agreement.txt"}) {
            std::string text = get(std::string("/policy/") + folder + "/" + file + "?0.25");
            EXPECT_FALSE(text.empty());
            EXPECT_NE(text[0], '!') << folder << "/" << file << ": " << text;
        }
    // Pictures are loaded as bytes and decoded by the display layer.
    struct Pic {
        const char* name;
        int width, height;
    };
    for (const Pic& p : {Pic{"img_denglu1.png", 800, 480}, Pic{"img_baihu.png", 360, 120}}) {
        SCOPED_TRACE(p.name);
        std::string bytes = get(std::string("/Vessimo/download/login/") + p.name);
        auto bmp = platform::display::BitmapData::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                         bytes.size(), p.name);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->width(), p.width);
        EXPECT_EQ(bmp->height(), p.height);
    }
}

TEST_F(ShippedServer, RefusesPathsOutsideItsFolders) {
    // curl would tidy the dots away; send them raw.
    httplib::SSLClient raw("127.0.0.1", server->port());
    raw.set_ca_cert_path(nettest::certFile().c_str());
    raw.enable_server_certificate_verification(true);
    for (const char* path :
         {"/%2e%2e/CMakeLists.txt", "/../CMakeLists.txt", "/Vessimo/%2e%2e/%2e%2e/make-cert",
          "/download/1.7.20/fenwick/pkg/%2e%2e/%2e%2e/%2e%2e/%2e%2e/make-cert"}) {
        SCOPED_TRACE(path);
        auto res = raw.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
}

TEST_F(ShippedServer, ControlEndpointInjectsAndClearsFaults) {
    httplib::SSLClient ctl("127.0.0.1", server->port());
    ctl.set_ca_cert_path(nettest::certFile().c_str());
    ctl.enable_server_certificate_verification(true);
    const std::string path = "/download/1.7.20/fenwick/configuration.xml";
    auto res =
        ctl.Post("/__devserver/fault", R"({"path":")" + path + R"(","httpStatus":503})", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(get(path), "!HTTP status 503");
    res = ctl.Post("/__devserver/fault", "{not json", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    ASSERT_TRUE(ctl.Post("/__devserver/clear", "", "text/plain"));
    EXPECT_NE(get(path).find("configuration"), std::string::npos);
}

TEST_F(ShippedServer, GatewayRefusesWhatIsNoRemotingCall) {
    httplib::SSLClient raw("127.0.0.1", server->port());
    raw.set_ca_cert_path(nettest::certFile().c_str());
    raw.enable_server_certificate_verification(true);
    for (std::string body : {std::string(), std::string("{\"cmd\":6001}"), std::string("\0\3\0\0\0\1", 6)}) {
        auto res = raw.Post(devserver::DevServer::kGatewayPath, body, "application/x-amf");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << res->body;
    }
    EXPECT_TRUE(server->calls().empty());
}

// The journal tells what the gateway accepted and charged, which answer came from a stored reply,
// and which reply a fault kept from the client.
TEST(DevServerJournal, EachCallIsWrittenAsItIsAnswered) {
    TempFolder folder;
    devserver::DevServer::Options o;
    o.contentRoot = GAME_SOURCE_DIR "/devserver/www";
    o.fixturesDir = GAME_SOURCE_DIR "/devserver/fixtures";
    o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
    o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
    o.journalFile = folder.path() / "journal";
    devserver::DevServer server(o);
    server.start();
    ASSERT_EQ(
        server.paidOrder(Json::parse(R"({"orderId": "J1", "roleId": "journal,1,main", "yuanbao": 100})")),
        devserver::Wallet::Credit::Now);
    httplib::SSLClient raw("127.0.0.1", server.port());
    raw.set_ca_cert_path(nettest::certFile().c_str());
    raw.enable_server_certificate_verification(true);
    const auto call = [&](int cmd, const char* msgid) {
        platform::amf::AmfPacket packet;
        // The purchase's item (its second argument) is the one the fixture charges for.
        const platform::data::Value record = platform::data::Value::object(
            {{"cmd", cmd},
             {"oid", "journal"},
             {"zoneid", "1"},
             {"msgid", msgid},
             {"paras",
              platform::data::Value::array({platform::data::Value(4), platform::data::Value("8204")})}});
        packet.messages.push_back({"AppServer.api", "/1", platform::data::Value::array({record})});
        const auto bytes = packet.encode();
        raw.Post(devserver::DevServer::kGatewayPath, std::string(bytes.begin(), bytes.end()),
                 "application/x-amf");
    };
    call(8807, "m1");  // a purchase: 40 of the wallet's 100
    call(8807, "m1");  // its resend: the stored reply
    devserver::Fault refused;
    refused.err = 105;
    server.pushFault(refused);
    call(8807, "m2");
    devserver::Fault lost;
    lost.dropReply = true;
    server.pushFault(lost);
    call(6901, "m3");
    call(8807, "m4");  // 40 of the 60 left
    call(8807, "m5");  // 40 of 20: refused with a code the client shows
    server.stop();
    std::ifstream in(o.journalFile);
    std::vector<platform::data::Value> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 6u);
    struct Want {
        int cmd;
        const char* msgid;
        bool applied;
        int err, charged;
        bool lost;
    };
    const Want want[] = {
        {8807, "m1", true, 0, 40, false},  {8807, "m1", false, 0, 0, false},
        {8807, "m2", true, 105, 0, false}, {6901, "m3", true, 0, 0, true},
        {8807, "m4", true, 0, 40, false},  {8807, "m5", true, devserver::Gateway::kWalletShort, 0, false}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::data::Value& l = lines[i];
        EXPECT_EQ(l["cmd"].toInt(), want[i].cmd);
        EXPECT_EQ(l["account"].toString(), "journal");
        EXPECT_EQ(l["msgid"].toString(), want[i].msgid);
        EXPECT_EQ(l["applied"].asBool(), want[i].applied);
        EXPECT_EQ(l["err"].toInt(), want[i].err);
        EXPECT_EQ(l["charged"].toInt(), want[i].charged);
        EXPECT_EQ(l["lost"].asBool(), want[i].lost);
    }
    EXPECT_EQ(server.walletBalance("journal", "1"), 20) << "charged once, and not when short";
}

#ifdef GAME_DEV_BUILD
TEST_F(ShippedServer, TheDevBuildTrustsTheDevelopmentCertificate) {
    NetService defaults;  // the build's own settings
    EXPECT_EQ(get("/policy/mirb/User_agreement.txt", &defaults).substr(0, 1), "\xE7");
}
#endif

}  // namespace
