// devserver: the loopback development server for the demo run.
//   devserver [--port N] [--root DIR] [--fixtures DIR] [--cert FILE] [--key FILE] [--mount /prefix/=DIR]...
//             [--journal FILE]
// --journal writes a line for each gateway call as it is answered (DevServer::Options::journalFile).
// Faults for the running server: POST /__devserver/fault with a JSON fault (add "cmd" or "path"
// to scope it), POST /__devserver/release, POST /__devserver/clear. The simulated channel reports paid
// orders with POST /__devserver/paid (see Gateway::paidOrder).

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include <pthread.h>

#include "devserver/DevServer.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: devserver [--port N] [--root DIR] [--fixtures DIR] [--cert FILE] [--key FILE] "
                 "[--mount /prefix/=DIR]... [--journal FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServer::Options o;
    o.contentRoot = DEVSERVER_SOURCE_DIR "/www";
    o.fixturesDir = DEVSERVER_SOURCE_DIR "/fixtures";
    o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
    o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
    o.port = 8443;
    // The server that the client runs against verifies the channel session of every login.
    o.checkSession = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        std::string v = argv[++i];
        if (a == "--port") {
            char* end = nullptr;
            long p = std::strtol(v.c_str(), &end, 10);
            if (*end || p < 0 || p > 65535) return usage();
            o.port = static_cast<int>(p);
        } else if (a == "--root") {
            o.contentRoot = v;
        } else if (a == "--fixtures") {
            o.fixturesDir = v;
        } else if (a == "--cert") {
            o.certFile = v;
        } else if (a == "--key") {
            o.keyFile = v;
        } else if (a == "--journal") {
            o.journalFile = v;
        } else if (a == "--mount") {
            auto eq = v.find('=');
            if (eq == std::string::npos) return usage();
            o.mounts.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            return usage();
        }
    }
    // The build's channel folder, unless the command line mounts that prefix itself.
    bool mounted = false;
    for (const auto& m : o.mounts)
        mounted = mounted || m.first == DEVSERVER_DOWNLOAD_MOUNT;
    if (!mounted && std::filesystem::is_directory(DEVSERVER_DOWNLOAD_DIR))
        o.mounts.emplace_back(DEVSERVER_DOWNLOAD_MOUNT, DEVSERVER_DOWNLOAD_DIR);
    // Signals are taken by sigwait below, not by the server's threads.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    try {
        devserver::DevServer server(o);
        server.start();
        std::printf("devserver: %s (gateway %s)\n", server.baseUrl().c_str(), server.gatewayUrl().c_str());
        std::fflush(stdout);
        int sig = 0;
        sigwait(&set, &sig);
        server.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
