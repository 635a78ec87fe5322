/*
 * Asks the server to take warehouse items out and put them to use. Apart from usePetInStore, the
 * methods just pack their arguments and pass the callbacks on to ServiceProxy::runCall, changing
 * nothing locally. usePetInStore acts first: the egg goes onto the map and to the scene, then the
 * call is made, and its answer either takes one egg off the warehouse or undoes the step. Three
 * methods share zumbra_store_use with arrays of two, three and five entries, so each must keep its
 * own length and order.
 */
#include "me/model/proxy/StoreProxy.h"

#include "App.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/rpc/Mod_Pack.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::model::proxy {

StoreProxy& StoreProxy::getInstance() {
    static StoreProxy instance;
    return instance;
}

namespace {
using platform::data::Value;

// Puts the egg and the number, as the single entry of an array, into a SceneBody and sends it as a
// SceneCommand of the given type. With no current facade nothing is sent.
void toScene(const std::string& type, const std::shared_ptr<vo::PetVo>& egg, std::int32_t from) {
    auto body = std::make_shared<me::view::scene::SceneBody>();
    body->pets.push_back(egg);
    body->values = Value::array({Value(from)});
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification("SceneCommand", body, type);
}
}  // namespace

void StoreProxy::usePetInStore(const std::string& kindId, Callback callback, Callback onFailed) {
    const auto map = UserProxy::getInstance().map;
    const auto egg = BuildProxy::getInstance().getDragonById(kindId);
    // Both are needed before anything changes, so this path leaves the map as it was and runs
    // neither callback.
    if (!map || !egg) {
        App::log().error(NAME, "no egg of kind", kindId);
        return;
    }
    // Comes before the call is built, so the egg->index sent below is the one the egg has after
    // addEgg.
    map->addEgg(egg);
    toScene("SceneCommand_shop_click", egg, 2);
    // The answer may come after the map is gone, so the lambdas hold it weakly and then skip the
    // map change, while the caller's callback still runs.
    const std::weak_ptr<vo::map::DragMap> weak = map;
    // Holds the egg itself, so the object added above is the one taken off again. It serves as
    // both error and fault handler.
    const auto undo = [weak, egg, onFailed](const Value& reply) {
        // Refused: the egg leaves the hatchery; the warehouse still holds it.
        if (auto m = weak.lock()) m->removeDragon(*egg);
        toScene("SceneCommand_remove_dragon", egg, 2);
        if (onFailed) onFailed(reply);
    };
    ServiceProxy::instance().runCall(
        rpc::Mod_Pack::zumbra_store_use, Value::array({Value(kindId), Value(egg->index)}),
        [weak, kindId, callback](const Value& result) {
            // The stored egg is taken off only here, after success, which is why undo has no
            // warehouse count to give back. With no stored egg of the kind nothing is removed, and
            // the callback runs all the same.
            if (auto m = weak.lock())
                if (const auto stored = m->getStorePetEggMapItemById(kindId))
                    m->removeFromStore(vo::map::DragMap::StoreEgg, *stored, 1);
            App::log().debug(NAME, "移除出仓库:" + kindId);
            if (callback) callback(result);
        },
        undo, undo);
}

void StoreProxy::useRecoverPower(const std::string& itemId, std::int32_t value, std::int32_t count,
                                 Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Pack::zumbra_store_use,
                                     Value::array({Value(itemId), Value(value), Value(count)}),
                                     std::move(callback), onFailed, onFailed);
}

void StoreProxy::useDanJing(const std::string& itemId, std::int32_t count, Callback callback,
                            Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Pack::uesr_store_danjing,
                                     Value::array({Value(itemId), Value(count)}), std::move(callback),
                                     onFailed, onFailed);
}

void StoreProxy::usePeiyushu(const std::string& itemId, std::int32_t count, Callback callback,
                             Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Pack::uesr_store_peiyu,
                                     Value::array({Value(itemId), Value(count)}), std::move(callback),
                                     onFailed, onFailed);
}

void StoreProxy::useZhongzhishu(const std::string& itemId, std::int32_t count, Callback callback,
                                Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Pack::uesr_store_Zhongzhi,
                                     Value::array({Value(itemId), Value(count)}), std::move(callback),
                                     onFailed, onFailed);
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
    // Six texts in a row, so the compiler can't catch two swapped ones.
    ServiceProxy::instance().runCall(
        rpc::Mod_Pack::zumbra_store_use_adultpet,
        platform::data::Value::array({adultIndex, index, habitat, name, petList, collect}),
        std::move(callback), onFailed, onFailed);
}

}  // namespace me::model::proxy
