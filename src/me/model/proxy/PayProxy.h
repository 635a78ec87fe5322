#pragma once
// The payment proxy: the one affordability test of every price (the amounts against the player
// record, in a fixed order; the first shortfall is told to the payment command, whose prompt the
// player sees), the in-game payment calls (currency purchase, balance, first-recharge gift), the
// platform VIP newcomer gift, the acceptance of a friend's message, and the currency kind of the
// purchase under way.
//
// The web build's pay page, VIP day token and friend requests (8801, 8804, 6601, 6602, 6604) are
// called by nothing in this client and are left out.

#include <cstdint>
#include <functional>
#include <string>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"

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
    static constexpr const char* kNewerGiftLog = "领取新手礼包：";
    static constexpr const char* kGotText = "恭喜您获得了：";
    static constexpr const char* kYearGiftText = "\n年费琥晶额外礼包：";
    using Callback = ServiceProxy::Callback;

    static PayProxy& getInstance();

    // True when the player holds every amount (each cut toward zero; zero and below always pass).
    // Otherwise, with alert on, the first shortfall goes to "PayCommand" with the player record.
    bool checkUser(double gold, double cash = 0, double honour = 0, double food = 0, double yuanbao = 0,
                   bool alert = true);

    // The currency kind (ConstPayType) of the shop purchase under way; 0 until one is made.
    std::int32_t nowPayType = 0;

    // 8807: buys a catalog item for game currency. The server takes the price and grants the
    // item; the caller mirrors both in succeedFun. onFailed: refused or failed.
    void mBuyItem(std::int32_t paytype, const std::string& itemId, Callback succeedFun,
                  Callback onFailed = {});
    // 8808: the yuanbao balance on the server. onFailed: refused or failed.
    void mGetBalance(Callback succFun, Callback onFailed = {});
    // 8802: claims the first-recharge gift; the reply names the gift's catalog id.
    void mGetFirstPayGift(Callback succFun);
    // 8803: the platform VIP newcomer gift, stored and told on success.
    void getAmbrelNewerGift(const std::string& openkey, const std::string& pf, const std::string& pfkey);
    void openAmbrelVip();
    // 6603: accepts a friend request or gift message.
    void okRequest(const std::string& msgId, Callback callback = {});

  private:
    PayProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
