#pragma once
// Every request about the festival card flip ("DuanwuFestivalLotterCommand"): show, hide, close,
// the diamonds shop, a deal (6710) for a refresh ticket, a flip (6711) for its draw tickets, the
// ticket purchases and the last ranking (6733). Tickets are taken and prizes stored when the
// server accepts; a deal or flip that is cancelled, short of tickets, refused or failed gives the
// window its controls back. A fresh instance runs each notification.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdDuanwuFestivalLotter : public platform::mvc::Command {
  public:
    static constexpr const char* kRefreshAsk = "将要花费1张刷新券，重新洗牌";
    static constexpr const char* kNoLastRank = "未查询到上次积分排行信息";

    void execute(const platform::mvc::Notification& note) override;
    static std::string flipAsk(std::int32_t cost) {
        return "是否要花费" + std::to_string(cost) + "抽奖券，翻一次牌？";
    }

  private:
    static void deal(const platform::data::Value& body);
    static void flip(const platform::data::Value& body);
    static void lastRank(const platform::data::Value& body);
};

}  // namespace me::controller::command::huodong
