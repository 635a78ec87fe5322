#pragma once
// The one affordability test of every price: the amounts against the player record, in a fixed
// order; the first shortfall is told to the payment command, whose prompt the player sees.

#include <cstdint>
#include <functional>
#include <string>

#include "me/model/proxy/ProxyBase.h"

namespace me::model::proxy {

class PayProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "PayProxy";
    static constexpr const char* PayCommand = "PayCommand";
    static constexpr const char* PayCommand_gold_not_enough = "PayCommand_gold_not_enough";
    static constexpr const char* PayCommand_cash_not_enough = "PayCommand_cash_not_enough";
    static constexpr const char* PayCommand_honor_not_enough = "PayCommand_honor_not_enough";
    static constexpr const char* PayCommand_food_not_enough = "PayCommand_food_not_enough";
    static constexpr const char* PayCommand_yuanbao_not_enough = "PayCommand_yuanbao_not_enough";

    static PayProxy& getInstance();

    // True when the player holds every amount. Otherwise, with alert on, the shortfall goes to
    // "PayCommand" with the player record; while that command is not built yet a toast names the
    // missing currency.
    bool checkUser(double gold, double cash = 0, double honour = 0, double food = 0, double yuanbao = 0,
                   bool alert = true);

    // Accepts a friend message (6603); the callback runs once the server has accepted it.
    void okRequest(const std::string& messageId, std::function<void()> callback = {});

  private:
    PayProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
