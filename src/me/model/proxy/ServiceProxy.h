#pragma once
// The one way to call the server: builds the request record, reports the guide step, covers the
// screen for blocking calls, queues the call, and turns every answer into the caller's result or
// one fixed reaction (restart, new-version dialog, notice, warning, reconnect or retry).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fw/net/CallVo.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/rpc/RequestDescriptor.h"
#include "me/rpc/RequestVo.h"
#include "platform/data/Value.h"
#include "platform/net/NetStatusEvent.h"

namespace me::model::proxy {

class ServiceProxy : public ProxyBase {
  public:
    using Callback = std::function<void(const platform::data::Value&)>;
    // A result handler that takes the result: nothing reads it after.
    using Taker = std::function<void(platform::data::Value&& result)>;

    static constexpr const char* NAME = "ServiceProxy";
    static constexpr const char* ServiceEntry = "AppServer.api";
    static constexpr std::int32_t MaxRecallCnt = 2;

    static ServiceProxy& instance();
    // A fresh proxy over the current queue (start-up, tests).
    static void resetInstance();

    bool connect(const std::string& gate);
    // onResult gets the reply's result after a successful reply; onError the whole reply after the
    // central handling of an error reply; onFail the remoting fault.
    void runCall(const me::rpc::RequestDescriptor& desc, platform::data::Value args, Callback onResult,
                 Callback onError = {}, Callback onFail = {});
    // The same, the result handed over to onResult: a large list is read and let go in one pass.
    // A reply another holder still sees is handed as a copy sharing its parts.
    void runTakingCall(const me::rpc::RequestDescriptor& desc, platform::data::Value args, Taker onResult,
                       Callback onError = {}, Callback onFail = {});

    // The configuration's "errmsg" table.
    void InitErrMesssages(const platform::data::Value& table) { _errMsgs = table; }
    void findNewGameVersion(const platform::data::Value& reply);

    // At logout: the calls still queued are dropped (those kept across it are still sent, as the
    // account that made them) and the answer of one in flight reaches nobody, so the next account
    // never gets the last one's results.
    void resetForLogout();

    bool failedStop() const { return _failedStop; }
    std::int32_t reCallCnt() const { return _reCallCnt; }
    // Blocking calls that hold the wait cover.
    int coverHolders() const { return coverHolders_; }

    // The server date as year/month/day, without leading zeros.
    static std::string turnTimeToChinaymd(double serverSeconds);
    // A log copy of a request or reply object with the secrets of the call masked.
    static std::string maskedJson(std::uint32_t cmd, const platform::data::Value& v);

  private:
    struct CallState;

    ServiceProxy();
    static std::unique_ptr<ServiceProxy>& slot();

    void send(const me::rpc::RequestDescriptor& desc, platform::data::Value args, Callback onResult,
              Taker onTake, Callback onError, Callback onFail);
    void execute(const std::shared_ptr<CallState>& state);
    void onReply(const std::shared_ptr<CallState>& state, platform::data::Value& received);
    void onFault(const std::shared_ptr<CallState>& state, const platform::data::Value& fault);
    void statusH(const platform::net::NetStatusEvent& e);
    bool staleAccount(const std::shared_ptr<CallState>& state);
    // Reaction to an error reply; returns whether the cover is hidden for it.
    bool react(const std::shared_ptr<CallState>& state, const platform::data::Value& reply, double err);

    void showErr(const std::string& text);
    void reConn(const std::shared_ptr<fw::net::CallVo>& entry);
    void reConn2(const std::string& text, const std::shared_ptr<CallState>& state);
    void notice(const char* messageId, const platform::data::ValueArray& args = {});

    // A finished call gives up its hold on the cover; `hide` hides it once nobody holds it.
    void releaseCover(CallState& state, bool hide);
    void releaseCover(const std::shared_ptr<fw::net::CallVo>& entry);
    void hideCoverIfFree();

    bool _isBlock = false;
    bool _failedStop = false;
    // Set when a transport failure stopped the client: any answer of the server lifts it.
    bool stoppedByTransport_ = false;
    std::int32_t _reCallCnt = 0;
    platform::data::Value _errMsgs;
    int coverHolders_ = 0;
    std::uint64_t account_ = 0;
    // The login that calls are made for now; ended at its logout.
    std::shared_ptr<me::rpc::RequestVo::Session> session_ = std::make_shared<me::rpc::RequestVo::Session>();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace me::model::proxy
