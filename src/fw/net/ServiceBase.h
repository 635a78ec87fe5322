#pragma once
// The serial call queue: one call in flight through the remoting connection, the others waiting
// for the 1000 ms pump. Stopped after a fault or a transport status until a call is resent.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fw/net/CallVo.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetService.h"
#include "platform/net/NetStatusEvent.h"

namespace fw::net {

class ServiceBase {
  public:
    using LogFn = std::function<void(const std::string& reporter, const std::string& message)>;
    using StatusListener = std::function<void(const platform::net::NetStatusEvent&)>;
    using ResultFn = std::function<void(const platform::data::Value&)>;
    // A reply handed on as the connection gave it (see platform::net::Responder).
    using ReplyFn = std::function<void(platform::data::Value&)>;

    static constexpr const char* NAME = "fw.net::ServiceBase";
    // Backstop for a gateway that keeps a call open while trickling bytes.
    static constexpr std::int64_t kCallTimeoutMs = 60000;

    // On first use the queue makes a transport of its own and drives it from the timer service;
    // the start-up may hand it the application's instead (resetInstance, then ServiceProxy's).
    static ServiceBase& instance();
    // A fresh queue on the given transport (start-up, tests). Drops the old queue without running anything.
    static void resetInstance(platform::net::NetService& service);
    // A fresh queue with a transport of its own.
    static void resetInstance();
    ~ServiceBase();
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;

    void initService(LogFn logFunc, std::string serviceEntry, std::int32_t delayTime);
    // How a request appears in the log (the caller masks its secrets); the JSON sent by default.
    void setLogForm(std::function<std::string(const IRequest&)> form) { logForm_ = std::move(form); }
    bool connect(const std::string& gate);

    // Appends an entry and returns it.
    std::shared_ptr<CallVo> addCall(std::shared_ptr<IRequest> req, ReplyFn onResult, ResultFn onFault = {});
    void execute();
    // Sends the given entry again (the one whose answer failed), at the head of the queue, and
    // lifts the stop; with none it only lifts the stop and pumps.
    void reCall(const std::shared_ptr<CallVo>& entry);
    void reCall() { reCall(_nowCall); }
    void clearQueue();

    // Listeners of the connection's status events, after the queue's own handling.
    void addStatusListener(StatusListener l) { dispatcher_.push_back(std::move(l)); }

    bool isProcessing() const { return _isProcessing; }
    bool failedStop() const { return _failedStop; }
    bool timerRunning() const;
    std::size_t queueLength() const { return _callQueue.size(); }
    const std::shared_ptr<CallVo>& nowCall() const { return _nowCall; }
    // The entry that was in flight when the last status event came (none when no call was).
    const std::shared_ptr<CallVo>& failedCall() const { return failedCall_; }
    platform::net::NetConnection& connection() { return *_netConn; }

  private:
    explicit ServiceBase(platform::net::NetService* service);
    static std::unique_ptr<ServiceBase>& slot();

    void log(const std::string& message) const;
    void startTimer();
    void stopTimer();
    void onStatus(const platform::net::NetStatusEvent& e);

    std::unique_ptr<platform::net::NetService> ownService_;
    std::unique_ptr<platform::net::NetConnection> _netConn;
    std::deque<std::shared_ptr<CallVo>> _callQueue;
    bool _isProcessing = false;
    bool _failedStop = false;
    std::shared_ptr<CallVo> _nowCall;
    std::shared_ptr<CallVo> inFlight_;
    std::shared_ptr<CallVo> failedCall_;
    std::int32_t _delayTime = 1000;
    std::string _serviceEntry = "AppServer.api";
    LogFn _logFun;
    std::vector<StatusListener> dispatcher_;
    std::function<std::string(const IRequest&)> logForm_;
};

}  // namespace fw::net
