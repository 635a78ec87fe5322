/*
 * Sends the shop's purchases and refreshes to the server, each method packing its arguments into a
 * positional array and passing it to ServiceProxy::runCall with the descriptor of its Mod_Shop
 * command. No state is kept here, so the outcome reaches the caller through the callbacks alone.
 * onFailed is passed twice, once for an error reply and once for a remoting fault, so it must cope
 * with either shape of value.
 */
#include "me/model/proxy/ShopProxy.h"

#include "me/rpc/Mod_Shop.h"

namespace me::model::proxy {

ShopProxy& ShopProxy::getInstance() {
    static ShopProxy instance;
    return instance;
}

void ShopProxy::buyBuild(const std::string& kindId, const std::string& index, const std::string& x,
                         const std::string& y, const std::string& mapId, Callback callback,
                         Callback onFailed) {
    // The array carries no names and all five entries are texts, so two swapped ones would still
    // compile. Kind "12" as building "7" at cell 3,4 of map "1" goes out as
    // ["12","7","3","4","1"].
    ServiceProxy::instance().runCall(rpc::Mod_Shop::zumbra_buybuild,
                                     platform::data::Value::array({kindId, index, x, y, mapId}),
                                     std::move(callback), onFailed, onFailed);
}

void ShopProxy::buyZumbra(const std::string& kindId, const platform::data::Value& index, Callback callback,
                          Callback onFailed) {
    // A null index stays in the array as a null second entry, so the list is two long either way.
    ServiceProxy::instance().runCall(rpc::Mod_Shop::zumbra_buyzumbra,
                                     platform::data::Value::array({platform::data::Value(kindId), index}),
                                     std::move(callback), onFailed, onFailed);
}

void ShopProxy::exchangeitem(const std::string& itemId, Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Shop::shop_exchangeitem,
                                     platform::data::Value::array({platform::data::Value(itemId)}),
                                     std::move(callback), onFailed, onFailed);
}

void ShopProxy::UpdataLimitShop(Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Shop::shop_updataLimit, platform::data::Value::array(),
                                     std::move(callback), onFailed, onFailed);
}

void ShopProxy::BuyLimitShopItem(const std::string& itemId, Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Shop::shop_buyLimitShopItem,
                                     platform::data::Value::array({platform::data::Value(itemId)}),
                                     std::move(callback), onFailed, onFailed);
}

void ShopProxy::BuyGiftShopItem(const std::string& itemId, Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Shop::shop_buyGiftShopItem,
                                     platform::data::Value::array({platform::data::Value(itemId)}),
                                     std::move(callback), onFailed, onFailed);
}

}  // namespace me::model::proxy
