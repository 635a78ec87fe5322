#pragma once
// The purse test before a purchase: whether the player holds each amount (an equal amount is
// covered). With the alert, the first shortfall (gold, diamonds, honour, food, yuanbao, in that
// order) is sent to "PayCommand" with the player record under its type, and a toast names it,
// so the player sees why nothing happened.

#include <cstdint>

namespace me::model::proxy {

class PayProxy {
  public:
    static constexpr const char* PayCommand = "PayCommand";
    static constexpr const char* PayCommand_gold_not_enough = "PayCommand_gold_not_enough";
    static constexpr const char* PayCommand_cash_not_enough = "PayCommand_cash_not_enough";
    static constexpr const char* PayCommand_honor_not_enough = "PayCommand_honor_not_enough";
    static constexpr const char* PayCommand_food_not_enough = "PayCommand_food_not_enough";
    static constexpr const char* PayCommand_yuanbao_not_enough = "PayCommand_yuanbao_not_enough";

    static PayProxy& getInstance();

    bool checkUser(double gold, double gem = 0, double honor = 0, double food = 0, double yuanbao = 0,
                   bool isAlert = true) const;

  private:
    PayProxy() = default;
};

}  // namespace me::model::proxy
