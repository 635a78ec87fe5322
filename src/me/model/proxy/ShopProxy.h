#pragma once
// The shop's server calls; so far the building and egg purchases the scene's command sends.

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

  private:
    ShopProxy() : platform::mvc::Proxy(NAME) {}
};

}  // namespace me::model::proxy
