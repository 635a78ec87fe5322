#pragma once
// The system-message model: the ticker's switch and its polls (6901, background calls at the
// interval each reply sets, 30 s by default; a failed poll is tried again 30 s later while the
// ticker is on), the player's paid broadcast (6904) and the log report (6902), which goes to the
// server only once the player's configuration has arrived. The time of the last poll counts only
// once its reply came.

#include <cstdint>
#include <functional>
#include <string>

#include "me/model/proxy/ProxyBase.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class SysMessageProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "SysMessageProxy";
    static constexpr std::int32_t SysMessageType_LotteryInfo = 1;
    static constexpr std::int32_t kDefaultTick = 30;
    static SysMessageProxy& getInstance();
    ~SysMessageProxy() override;

    bool isInitUserProxy = false;
    std::int32_t lastFetchTs = 0;
    std::int32_t requestTick = kDefaultTick;

    bool IsOpenPushSystemMsg() const { return open_; }
    // A change to true polls at once.
    void setIsOpenPushSystemMsg(bool on);

    void getSysMessage();
    using Callback = std::function<void(const platform::data::Value&)>;
    // onError gets the whole reply of a refusal, after the central handling.
    void userSnedSysMessage(const std::string& text, std::int32_t type, Callback callback,
                            Callback onError = {});
    void logReport(const std::string& text, Callback callback = {});

    // Where each poll's reply goes (the strip over the island).
    std::function<void(const platform::data::Value& reply)> onReply;

    // At logout: off, no countdown, the next login polls from 0.
    void resetForLogout();

  private:
    SysMessageProxy() : ProxyBase(NAME) {}
    void countDown(std::int32_t seconds);
    void tick();

    bool open_ = false;
    // Polls already answered or given up belong to an earlier round.
    std::uint64_t round_ = 0;
};

}  // namespace me::model::proxy
