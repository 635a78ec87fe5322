#pragma once
// The warehouse's server calls that take an item out and use it: an egg into the hatchery, a
// building onto the map, a grown pet into a habitat, a stamina card and the three experience books.
// A callback gets the reply's result on success only; onFailed runs on a refusal or a failed call.

#include <string>

#include "me/model/proxy/ServiceProxy.h"
#include "platform/mvc/Proxy.h"

namespace me::model::proxy {

class StoreProxy : public platform::mvc::Proxy {
  public:
    static constexpr const char* NAME = "StoreProxy";
    using Callback = ServiceProxy::Callback;

    static StoreProxy& getInstance();

    // Lays a new egg of the kind on the hatchery at once and asks the server; on the reply one egg
    // of the kind leaves the warehouse; refused, the egg leaves the hatchery again.
    void usePetInStore(const std::string& kindId, Callback callback = {}, Callback onFailed = {});
    // The reply carries beyondPoint and arenasTs.
    void useRecoverPower(const std::string& itemId, std::int32_t value, std::int32_t count, Callback callback,
                         Callback onFailed = {});
    // Elixir-master, breeder and planter books: the reply carries addexp and the master's level and exp.
    void useDanJing(const std::string& itemId, std::int32_t count, Callback callback, Callback onFailed = {});
    void usePeiyushu(const std::string& itemId, std::int32_t count, Callback callback,
                     Callback onFailed = {});
    void useZhongzhishu(const std::string& itemId, std::int32_t count, Callback callback,
                        Callback onFailed = {});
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
