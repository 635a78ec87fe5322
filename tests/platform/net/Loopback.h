#pragma once
// A development server on a free loopback port with a content folder of the test's own,
// and a net service on a manual clock that trusts the server's certificate.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "platform/net/NetService.h"
#include "support/TempFolder.h"

namespace nettest {

inline void writeFile(const std::filesystem::path& p, const std::string& content) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

inline std::string certFile() {
    return DEVSERVER_CERT_DIR "/cert.pem";
}

class Loopback : public ::testing::Test {
  protected:
    void SetUp() override {
        devserver::DevServer::Options o;
        o.contentRoot = root / "www";
        o.fixturesDir = root / "fixtures";
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        std::filesystem::create_directories(o.contentRoot);
        std::filesystem::create_directories(o.fixturesDir);
        server = std::make_unique<devserver::DevServer>(o);
        server->start();
        service = makeService(certFile());
    }

    void TearDown() override {
        service.reset();
        server.reset();
    }

    std::unique_ptr<platform::net::NetService> makeService(const std::string& extraCa) {
        platform::net::NetSettings s;
        s.extraCaFile = extraCa;
        return std::make_unique<platform::net::NetService>([this] { return clockMs; }, s);
    }

    std::string url(const std::string& path) const { return server->baseUrl() + path; }
    void serve(const std::string& path, const std::string& content) {
        writeFile(root / "www" / path, content);
    }

    // Ticks until the condition holds; the wall-clock bound only keeps a broken test from hanging.
    template <class Pred>
    bool pump(Pred done, platform::net::NetService* s = nullptr) {
        if (!s) s = service.get();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            s->wait(10);
            s->update();
        }
        return true;
    }

    TempFolder temp;
    std::filesystem::path root = temp.path();
    std::int64_t clockMs = 1000;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<platform::net::NetService> service;
};

}  // namespace nettest
