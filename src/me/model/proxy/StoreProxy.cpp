#include "me/model/proxy/StoreProxy.h"

#include "me/rpc/Mod_Pack.h"

namespace me::model::proxy {

StoreProxy& StoreProxy::getInstance() {
    static StoreProxy instance;
    return instance;
}

void StoreProxy::useBuildInStore(const std::string& kindId, const std::string& index, const std::string& x,
                                 const std::string& y, const std::string& mapId, Callback callback,
                                 Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Pack::zumbra_store_use,
                                     platform::data::Value::array({kindId, index, x, y, mapId}),
                                     std::move(callback), onFailed, onFailed);
}

void StoreProxy::useAdultPetInStore(const std::string& adultIndex, const std::string& index,
                                    const std::string& habitat, const std::string& name,
                                    const std::string& petList, const std::string& collect, Callback callback,
                                    Callback onFailed) {
    ServiceProxy::instance().runCall(
        rpc::Mod_Pack::zumbra_store_use_adultpet,
        platform::data::Value::array({adultIndex, index, habitat, name, petList, collect}),
        std::move(callback), onFailed, onFailed);
}

}  // namespace me::model::proxy
