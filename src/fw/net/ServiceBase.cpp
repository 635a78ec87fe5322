#include "fw/net/ServiceBase.h"

#include "App.h"
#include "platform/data/Json.h"
#include "platform/runtime/Application.h"

namespace fw::net {

using osvan::core::handlers::CallbackKey;
using platform::data::Json;
using platform::data::Value;

namespace {

CallbackKey pumpKey(const ServiceBase* owner) {
    return CallbackKey::tagged(owner, 1);
}
CallbackKey transportKey(const ServiceBase* owner) {
    return CallbackKey::tagged(owner, 2);
}

// The calls' limits run on the game's clock, as the app's own transport's do: a scripted run's
// frames drive it, so a limit falls on the same frame of every run.
platform::net::NetClock gameClock() {
    if (!platform::runtime::Application::current()) return {};
    return [] {
        auto* app = platform::runtime::Application::current();
        return app ? app->now() : std::int64_t{0};
    };
}

}  // namespace

std::unique_ptr<ServiceBase>& ServiceBase::slot() {
    static std::unique_ptr<ServiceBase> s;
    return s;
}

ServiceBase& ServiceBase::instance() {
    if (!slot()) slot().reset(new ServiceBase(nullptr));
    return *slot();
}

void ServiceBase::resetInstance(platform::net::NetService& service) {
    slot().reset(new ServiceBase(&service));
}

void ServiceBase::resetInstance() {
    slot().reset(new ServiceBase(nullptr));
}

ServiceBase::ServiceBase(platform::net::NetService* service) {
    if (!service) {
        // A transport of its own, driven on every frame of the timer service.
        ownService_ = std::make_unique<platform::net::NetService>(gameClock());
        service = ownService_.get();
        App::timer().doFrameLoop(1, transportKey(this), [this] { ownService_->update(); });
    }
    _netConn = std::make_unique<platform::net::NetConnection>(*service);
    _netConn->timeoutMs = kCallTimeoutMs;
    _netConn->onNetStatus = [this](const platform::net::NetStatusEvent& e) { onStatus(e); };
}

ServiceBase::~ServiceBase() {
    // Both jobs are keyed by this object; a service held by a static may go after the timer
    // service itself, which clearJobsOf then leaves alone.
    App::clearJobsOf(this);
}

void ServiceBase::initService(LogFn logFunc, std::string serviceEntry, std::int32_t delayTime) {
    _logFun = std::move(logFunc);
    _serviceEntry = std::move(serviceEntry);
    _delayTime = delayTime;
}

void ServiceBase::log(const std::string& message) const {
    if (_logFun) _logFun(NAME, message);
}

bool ServiceBase::connect(const std::string& gate) {
    log("connection: " + gate);
    if (_netConn->connect(gate)) return true;
    log("connection error: the remoting client refused the address " + gate);
    return false;
}

bool ServiceBase::timerRunning() const {
    return App::timer().has(pumpKey(this));
}

void ServiceBase::startTimer() {
    App::timer().doLoop(_delayTime, pumpKey(this), [this] {
        log("callTimerHandle");
        execute();
    });
}

void ServiceBase::stopTimer() {
    App::timer().clearTimer(pumpKey(this));
}

std::shared_ptr<CallVo> ServiceBase::addCall(std::shared_ptr<IRequest> req, ReplyFn onResult,
                                             ResultFn onFault) {
    auto entry = std::make_shared<CallVo>();
    entry->request = std::move(req);
    std::weak_ptr<CallVo> weak = entry;
    entry->response.onResult = [this, weak, onResult = std::move(onResult)](Value& reply) {
        if (inFlight_ == weak.lock()) inFlight_.reset();
        _isProcessing = false;
        if (onResult) onResult(reply);
    };
    entry->response.onFault = [this, weak, onFault = std::move(onFault)](const Value& fault) {
        if (inFlight_ == weak.lock()) inFlight_.reset();
        _failedStop = true;
        stopTimer();
        if (onFault) onFault(fault);
    };
    _callQueue.push_back(entry);
    return entry;
}

void ServiceBase::execute() {
    if (_failedStop) {
        stopTimer();
        log("interrupt for error occured");
        return;
    }
    if (_callQueue.empty()) {
        stopTimer();
        return;
    }
    if ((_isProcessing || _callQueue.size() > 1) && !timerRunning()) startTimer();
    if (_isProcessing) {
        log("is processing");
        return;
    }
    _isProcessing = true;
    _nowCall = _callQueue.front();
    _callQueue.pop_front();
    inFlight_ = _nowCall;
    const std::string text = _nowCall->request->toJson();
    log("query service: " + (logForm_ ? logForm_(*_nowCall->request) : text));
    const std::size_t limit =
        _nowCall->maxReplyBytes ? _nowCall->maxReplyBytes : platform::net::NetConnection::kMaxReplyBytes;
    _netConn->callWithin(_serviceEntry, _nowCall->response, platform::data::ValueArray{Json::parse(text)},
                         limit);
}

void ServiceBase::reCall(const std::shared_ptr<CallVo>& entry) {
    _failedStop = false;
    // A call whose fault left the busy flag set is no longer in flight.
    if (!inFlight_) _isProcessing = false;
    // Without a failed call (a status that no call caused) the queue only starts again: a call that
    // was answered is never sent twice.
    if (entry) _callQueue.push_front(entry);
    execute();
}

void ServiceBase::clearQueue() {
    auto waiting = std::move(_callQueue);
    _callQueue.clear();
    std::size_t dropped = 0;
    for (const auto& e : waiting) {
        if (e->keepOnClear) {
            _callQueue.push_back(e);
            continue;
        }
        ++dropped;
        if (e->onDropped) e->onDropped();
    }
    log("clearQueue: " + std::to_string(dropped));
}

void ServiceBase::onStatus(const platform::net::NetStatusEvent& e) {
    failedCall_ = inFlight_;
    inFlight_.reset();
    _failedStop = true;
    _isProcessing = false;
    stopTimer();
    log("AMF error: " + Json::stringify(Value::object({{"code", e.code}, {"level", e.level}})));
    // Listeners may add listeners; walk a copy.
    auto listeners = dispatcher_;
    for (const auto& l : listeners)
        l(e);
}

}  // namespace fw::net
