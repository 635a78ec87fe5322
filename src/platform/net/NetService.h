#pragma once
// The engine under URL loading and remoting: one curl multi handle driven by update() on the
// frame tick. Nothing here blocks; every event is delivered from inside update(), never from
// start(), so callers may start, cancel and destroy loads from any callback.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/NetError.h"
#include "platform/net/URLRequest.h"

namespace platform::net {

// Milliseconds; a manual clock in tests.
using NetClock = std::function<std::int64_t()>;

struct NetSettings {
    // One extra trusted certificate (the development server's), added to the system's
    // trusted set. Verification of peer and host name is always on.
    std::string extraCaFile;
    // curl's own connect limit on the wall clock, a backstop behind the request limits.
    long connectTimeoutMs = 15000;
    long maxRedirects = 5;
    // The ceiling of every body: a larger one fails while it streams rather than exhausting
    // memory. Each download asks for a smaller limit of its own (URLRequest::maxBytes); this one
    // is the main package's size class.
    std::size_t maxBodyBytes = 1024u * 1024 * 1024;
    // Local files are read in slices of this size per tick, so that a big file cannot stall a frame.
    std::size_t localReadSlice = 256u * 1024;

    // The build's settings: GAME_EXTRA_CA_FILE when the build has one.
    static NetSettings buildDefaults();
};

struct TransferHandlers {
    std::function<void()> onOpen;
    std::function<void(int status)> onHttpStatus;
    // total is 0 when the server did not announce a length.
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
    std::function<void(std::vector<std::uint8_t> body, int status)> onComplete;
    std::function<void(const NetError&)> onError;
    // When set, the body is handed here piece by piece as it arrives (also while the frame loop
    // waits) instead of being kept, and onComplete gets an empty body; false stops the transfer
    // with an I/O error. It must not start or cancel transfers.
    std::function<bool(const std::uint8_t* data, std::size_t size)> onData;
};

class NetService {
  public:
    using TransferId = std::uint64_t;

    explicit NetService(NetClock clock = {}, NetSettings settings = NetSettings::buildDefaults());
    ~NetService();
    NetService(const NetService&) = delete;
    NetService& operator=(const NetService&) = delete;

    // Folder behind a local scheme: "app" (application directory, also addresses without a
    // scheme; the storage layer's default until set) and "app-storage" (application storage).
    void setLocalRoot(const std::string& scheme, std::filesystem::path dir);

    // Queues a transfer; its events (open, progress, status, complete or error) follow from update().
    TransferId start(const URLRequest& request, TransferHandlers handlers);
    // Runs a task on the next update(), like a transfer that completes at once; cancel() drops it.
    TransferId post(std::function<void()> task);
    // Drops a transfer; none of its handlers runs afterwards. Unknown ids are ignored.
    void cancel(TransferId id);
    bool active(TransferId id) const;
    std::size_t activeCount() const;

    // The frame tick: runs curl without blocking, reads local slices, checks limits, dispatches.
    void update();
    // Sleeps until socket activity or maxMs, for tools and tests that have no frame loop.
    void wait(int maxMs);
    // For the frame loop's wait between ticks: reads what arrives for the network transfers into
    // their buffers until `until` or until none is left under way; no handler runs (their events
    // follow from the next update()). Returns whether a network transfer is still under way.
    bool receive(std::chrono::steady_clock::time_point until);

    std::int64_t now() const;
    const NetSettings& settings() const;

    // Expires when the service is destroyed: loaders and connections that outlive it (statics at
    // exit) then drop their transfers without touching it.
    std::weak_ptr<const void> lifetime() const { return life_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace platform::net
