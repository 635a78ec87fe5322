#pragma once
// The loopback development server: HTTPS on 127.0.0.1 only. Serves the content host, the
// download server and the policy texts from folders, and the remoting gateway from fixtures,
// with faults injected per call. Runs its own threads; the API is safe to use from a test.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Fault.h"
#include "devserver/Wallet.h"
#include "platform/data/Value.h"

namespace devserver {

class DevServer {
  public:
    static constexpr const char* kGatewayPath = "/Vessimo/Gameserver/Amfphp/index.php";

    struct Options {
        std::filesystem::path contentRoot;  // files served by path
        std::filesystem::path fixturesDir;  // gateway replies, one per cmd
        // URL prefix → folder, taking precedence over contentRoot (e.g. the main package).
        std::vector<std::pair<std::string, std::filesystem::path>> mounts;
        std::filesystem::path certFile;
        std::filesystem::path keyFile;
        int port = 0;  // 0: any free port
        // The player-info and registration calls must carry a session token the channel issued
        // for the calling account; others are refused with err_msg_illegal. The executable turns
        // it on; in-process tests that use 6001 as any command leave it off.
        bool checkSession = false;
        // Where each gateway call is written as it is answered, one JSON line: {"cmd", "account",
        // "msgid", "applied" (false for a call answered from its stored reply or not reached),
        // "err", "charged" (yuanbao the wallet paid), "lost" (a fault kept the whole reply from
        // the client, or held it back)}. A script run reads it to tell what the server accepted.
        std::filesystem::path journalFile;
    };

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 and starts serving; returns the port. Throws std::runtime_error.
    int start();
    void stop();
    // Blocks until stop() (for the executable).
    void wait();

    int port() const;
    std::string baseUrl() const;  // "https://127.0.0.1:<port>"
    std::string gatewayUrl() const;

    // The next gateway call gets this fault (first in, first out).
    void pushFault(Fault fault);
    // Every call of this command gets this fault until cleared.
    void setCommandFault(int cmd, Fault fault);
    // Every request for this path (query ignored) gets this fault until cleared.
    void setPathFault(const std::string& path, Fault fault);
    void clearFaults();
    // Lets every held answer go.
    void release();

    // A paid order as the channel's server reports it (also POST /__devserver/paid with its JSON, see
    // Gateway::paidOrder); throws std::invalid_argument for a bad report.
    Wallet::Credit paidOrder(const platform::data::Value& notice);
    // What an account's wallet holds in a zone, opened from its login fixture on first use.
    std::int64_t walletBalance(const std::string& account, const std::string& zone);

    // Request records the gateway received, oldest first.
    platform::data::ValueArray calls() const;
    // Those of them it applied: a resend answered from the stored reply is not among them.
    platform::data::ValueArray applied() const;
    // Filler bytes handed to connections (Fault::fillerBytes) since start.
    std::uint64_t fillerBytesSent() const;
    // Those of the filler answer begun last alone: an earlier one the client stopped reading may
    // still get a slice out after it.
    std::uint64_t latestFillerBytesSent() const;
    // Requests answered since start (any path).
    std::uint64_t requestCount() const;
    // Gateway calls the gateway has answered since start, applied or from a stored reply: a held
    // call counts once it is let go and answered.
    std::uint64_t gatewayAnswers() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
