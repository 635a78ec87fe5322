#pragma once
// Every request about the daily lottery ("PanelChouJiangCommand"): show, hide, close, the draw of 1,
// 5 or 20 tickets inside the activity's window (6708), the ticket purchases and the shop. Prizes
// are credited when the draw's reply arrives; a draw that ends without a result list tells the
// window so, and it takes input again. A fresh instance runs each notification.

#include <cstdint>
#include <string>

#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdPanelChouJiang : public platform::mvc::Command {
  public:
    static constexpr const char* kTicket = "45408";
    static constexpr const char* kNotOpen = "抽奖活动还未开启，敬请期待";
    static constexpr const char* kOver = "抽奖活动已经结束，敬请期待下一次的开放";
    static constexpr const char* kWrongKind = "抽奖类型错误！！";

    void execute(const platform::mvc::Notification& note) override;

    // The refusal text of a draw at `now` inside [start, end), empty when it may go.
    static std::string windowRefusal(double now, std::int64_t start, std::int64_t end);
    static std::int32_t ticketsHeld(const std::string& ticketId);

  private:
    void draw(std::int32_t costKind, std::int32_t count);
    void refuse(const std::string& text);
};

}  // namespace me::controller::command::huodong
