#pragma once
// The warehouse's server calls; so far placing a stored building or grown pet, which the scene's
// command sends.

#include <string>

#include "me/model/proxy/ServiceProxy.h"
#include "platform/mvc/Proxy.h"

namespace me::model::proxy {

class StoreProxy : public platform::mvc::Proxy {
  public:
    static constexpr const char* NAME = "StoreProxy";
    using Callback = ServiceProxy::Callback;

    static StoreProxy& getInstance();

    // Kind id, the new building index, the anchor cell as texts, the map id. onFailed: refused or failed.
    void useBuildInStore(const std::string& kindId, const std::string& index, const std::string& x,
                         const std::string& y, const std::string& mapId, Callback callback = {},
                         Callback onFailed = {});
    // The pet's warehouse key, its new index, the habitat's index, the pet's name, the habitat's pet
    // list and gathered gold.
    void useAdultPetInStore(const std::string& adultIndex, const std::string& index,
                            const std::string& habitat, const std::string& name, const std::string& petList,
                            const std::string& collect, Callback callback = {}, Callback onFailed = {});

  private:
    StoreProxy() : platform::mvc::Proxy(NAME) {}
};

}  // namespace me::model::proxy
