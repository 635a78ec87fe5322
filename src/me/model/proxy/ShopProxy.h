#pragma once
// The shop's server calls: the building and egg purchases the scene sends, the honour exchange of a
// shop item, the limit shop's refresh and the limit and gift shops' purchases. The recharge-item
// exchange (6506) is sent by nothing.

#include <string>

#include "me/model/proxy/ServiceProxy.h"
#include "platform/mvc/Proxy.h"

namespace me::model::proxy {

class ShopProxy : public platform::mvc::Proxy {
  public:
    static constexpr const char* NAME = "ShopProxy";
    using Callback = ServiceProxy::Callback;

    static ShopProxy& getInstance();

    // Kind id, the new building index, the anchor cell as texts, the map id. onFailed: refused or failed.
    void buyBuild(const std::string& kindId, const std::string& index, const std::string& x,
                  const std::string& y, const std::string& mapId, Callback callback = {},
                  Callback onFailed = {});
    // Pet kind id and the new egg index (null: the hatchery is full, the egg goes to the warehouse).
    void buyZumbra(const std::string& kindId, const platform::data::Value& index, Callback callback = {},
                   Callback onFailed = {});

    // 6505: exchanges a shop item for honour; the reply only signals success.
    void exchangeitem(const std::string& itemId, Callback callback, Callback onFailed = {});
    // 6507: the limit shop's list (lastLimitRefreshTime, LimitShopCache, limitPayDic).
    void UpdataLimitShop(Callback callback, Callback onFailed = {});
    // 6508 and 6509: one item of the limit shop or of the gift shop.
    void BuyLimitShopItem(const std::string& itemId, Callback callback, Callback onFailed = {});
    void BuyGiftShopItem(const std::string& itemId, Callback callback, Callback onFailed = {});
    // Kept for the scene's purchases; it records nothing.
    void StatisticalCashConsumeItems(const std::string& itemId) { (void)itemId; }

  private:
    ShopProxy() : platform::mvc::Proxy(NAME) {}
};

}  // namespace me::model::proxy
