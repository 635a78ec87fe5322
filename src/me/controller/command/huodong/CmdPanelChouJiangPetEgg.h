#pragma once
// Every request about the egg lottery ("PanelChouJiang_PetEggCommand"): show, hide, close, a smash
// of the silver (1) or gold (2) egg inside the activity's window (6709), the prize viewer, the
// shop, the batch ticket purchase and the one-ticket purchase (6748). A smash spends a free draw or
// a ticket and credits its prizes when the reply arrives; the result popup only shows them. A gold
// smash also carries the jackpot pond, and a won pond fetches the mail. A fresh instance runs each
// notification.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command::huodong {

class CmdPanelChouJiangPetEgg : public platform::mvc::Command {
  public:
    static constexpr const char* kJackpot = "恭喜您运气爆棚！抽中了奖池内元宝，后续将以邮件形式发送给您!";
    static constexpr const char* kNoYuanbao = "帐户内元宝余额不足，无法购买，请前往商店进行充值!";

    void execute(const platform::mvc::Notification& note) override;

    // The egg's ticket: 45404 for the silver egg, 45405 for every other.
    static const char* ticketOf(std::int32_t eggType);
    static std::int32_t freeDraws(std::int32_t eggType);
    // A free draw left, or a ticket in the store.
    static bool mayDraw(std::int32_t eggType);
    // The yuanbao price of one ticket of the egg.
    static std::int32_t ticketPrice(std::int32_t eggType);

  private:
    void draw(std::int32_t eggType, const platform::data::Value& body);
    static void drawn(std::int32_t eggType, const platform::data::Value& reply);
    static void buyOne(std::int32_t eggType, const platform::data::Value& body);
};

}  // namespace me::controller::command::huodong
