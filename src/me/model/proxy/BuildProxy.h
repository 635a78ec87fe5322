#pragma once
// The game's static catalog from the configuration (buildings, crops, pet species, game items,
// parcels, the pet book, limits ...), indexed for lookups, and the server calls on buildings.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "me/model/proxy/ConfigRows.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/AppStoreItemVo.h"
#include "me/model/vo/BuildEffectVo.h"
#include "me/model/vo/DragonPair.h"
#include "me/model/vo/PetFeed.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/ZumbraBook.h"
#include "me/model/vo/ZumbraBookAchieve.h"
#include "me/model/vo/map/DragonAct.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/map/Model_Limits.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/model/vo/map/Model_Mapshado_Price.h"

namespace me::model::vo::map {
class GameMapItem;
}

namespace me::model::proxy {

class BuildProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "BuildProxy";
    static constexpr const char* RewardAmbrelNewbie = "8000";
    static constexpr const char* RewardAmbrelDayGift_0 = "8002";

    using Callback = ServiceProxy::Callback;
    template <class R>
    using List = std::vector<std::shared_ptr<R>>;

    static BuildProxy& getInstance();

    // Table loaders, in the order the configuration hands the tables out. Each replaces what an
    // earlier load left.
    void initBuilds(const platform::data::Value& table);
    void initFarmPlant(const platform::data::Value& table);
    void initDragons(const platform::data::Value& table);
    void initDragonAct(const platform::data::Value& table);
    void initBuildingEffect(const platform::data::Value& table);
    void initDragonFeed(const platform::data::Value& table);
    void initGameItems(const platform::data::Value& table);
    void initAppStoreItems(const platform::data::Value& table);
    void initDragonPair(const platform::data::Value& table);
    void initMapShandow(const platform::data::Value& table);
    void initMapShandowPrice(const platform::data::Value& table);
    void initZumbraBook(const platform::data::Value& table);
    void initZumbraBookAchieve(const platform::data::Value& table);
    void initLimit(const platform::data::Value& table);

    // Lookups: every record returned is the caller's own copy.
    std::shared_ptr<vo::map::ItemBuild> getItemBuildById(const std::string& id) const;
    List<vo::map::ItemBuild> getItemBuildByLevel(const std::string& level) const;
    std::shared_ptr<vo::map::FarmPlant> getFarmPlantById(const std::string& id) const;
    std::shared_ptr<vo::PetVo> getDragonById(const std::string& id) const;
    std::vector<std::string> getDragonIdByElement(const std::string& elements) const;
    std::shared_ptr<vo::map::MapItem> getMapItemById(const std::string& id) const;
    std::shared_ptr<vo::map::Model_Gameitem> getGameitemById(const std::string& id) const;
    std::shared_ptr<vo::map::Model_Gameitem> getAmbrelDayGift(std::int32_t vipLevel) const;
    std::shared_ptr<vo::map::Model_Gameitem> getAmbrelNoviceReward(std::int32_t vipLevel = 0) const;
    std::shared_ptr<vo::map::Model_Gameitem> getAmbrelYearDayGift() const;
    // The gift id is the global parameter Guild_Recommendation_JoinGift_Id.
    std::shared_ptr<vo::map::Model_Gameitem> getJoinRmdGuildGift(const std::string& giftId) const;
    std::shared_ptr<vo::PetFeed> getDragonFeedByLevel(const std::string& level) const;
    std::shared_ptr<vo::map::Model_Mapshado> getShandowById(std::int32_t mapId, std::int32_t islandId,
                                                            std::int32_t id) const;
    std::shared_ptr<vo::map::Model_Mapshado_Price> getShandowPriceByIdAndNum(std::int32_t islandId,
                                                                             std::int32_t num) const;
    std::int32_t getLimitsByLvAndType(const std::string& level, const std::string& type) const;
    std::shared_ptr<vo::BuildEffectVo> getBuildingEffectById(const std::string& id) const;

    // Server calls. A call without a callback sends and ignores the reply.
    // onFailed of the collect calls: the server refused or the call failed (after the central handling).
    void collectHabitatGold(const std::string& index, const std::string& petList, const std::string& gold,
                            Callback callback = {}, Callback onFailed = {});
    void collectFood(const std::string& index, Callback callback = {}, Callback onFailed = {});
    // collectHabitatGold for a habitat on the map: its gathered gold as a whole number, at most its
    // capacity, and all its pets.
    void collectHabitatGoldOf(const vo::map::GameMapItem& habitat, Callback callback = {},
                              Callback onFailed = {});
    void collectBuildFinishExp(const std::string& index, Callback callback = {});
    void collectBlockExp(const std::string& index, Callback callback = {});
    void collectEgg(const std::string& index, const std::string& eggIndex, const std::string& petList1,
                    const std::string& gold1, const std::string& petList2, const std::string& gold2,
                    const std::string& candidates, bool storeFirst, Callback callback = {},
                    Callback onFailed = {});
    void removeObstacle(const std::string& index, Callback callback = {});
    void speedUpCollect(const std::string& index, const std::string& type, const std::string& petIndex = "0",
                        Callback callback = {});
    void speedUpBuild(const std::string& index, Callback callback = {});
    // onFailed of planting and level-up: the server refused or the call failed (after the central
    // handling), so what the client already showed can be taken back.
    void farmPlant(const std::string& index, const std::string& cropId, Callback callback = {},
                   Callback onFailed = {});
    void oneClickfarmPlant(const std::vector<std::string>& indexes, const std::string& cropId,
                           Callback callback = {}, Callback onFailed = {});
    void buildLvup(const std::string& index, Callback callback = {}, Callback onFailed = {});
    // onFailed: the server refused or the call failed (after the central handling).
    void moveBuild(const std::string& index, const std::string& x, const std::string& y,
                   const std::string& mapId, Callback callback = {}, Callback onFailed = {});
    // The reply (every chain of the player) replaces the player's buildChain, then onChainsChanged runs.
    void liansuoBuild(const std::string& index1, const std::string& index2,
                      const std::vector<std::string>& chain1, const std::vector<std::string>& chain2);
    void jiesuoBuild(const std::vector<std::string>& chain);
    // The ranking reply goes to the contest panel's handler, the history to the alert's.
    void buildRank(Callback initRank);
    void buildRankEvery(Callback fillPanel);
    void drawZumbraManualReward(std::int32_t speciesId, std::int32_t cash, Callback callback = {});
    void sellBuild(const std::string& index, Callback callback = {}, Callback onFailed = {});
    void sellDragon(const std::string& index, const std::string& petList, const std::string& gold,
                    Callback callback = {});
    void sellEgg(const std::string& index, Callback callback = {});
    void sellThrowStore(const std::string& type, const std::string& id, std::int32_t count = 1,
                        Callback callback = {});
    // onFailed: refused or failed (the bag then lists the warehouse as it is).
    void refreshTimeStones(Callback callback = {}, Callback onFailed = {});
    void buyExpansion(const vo::map::Model_Mapshado& parcel, std::int32_t type = 1, std::int32_t payType = 1,
                      Callback callback = {});
    // The market: its goods taken, a run of "f" or "g" begun; onFailed when refused or failed.
    void collectBuild(const std::string& index, Callback callback = {}, Callback onFailed = {});
    void beginDragonMarket(const std::string& index, const std::string& type, Callback callback = {},
                           Callback onFailed = {});

    // Set by the scene: every building refreshes its chain effect.
    std::function<void()> onChainsChanged;

    // The lists, shared with their readers (sort a copy).
    const List<vo::map::ItemBuild>& builds() const { return builds_; }
    const List<vo::map::FarmPlant>& farmPlatArr() const { return farmPlatArr_; }
    const List<vo::PetVo>& dragonArr() const { return dragonArr_; }
    const List<vo::map::DragonAct>& dragonActArr() const { return dragonActArr_; }
    const List<vo::BuildEffectVo>& buildingEffectArr() const { return buildingEffectArr_; }
    const List<vo::PetFeed>& dragonFeedArr() const { return dragonFeedArr_; }
    const List<vo::map::Model_Gameitem>& gameItems() const { return gameItems_; }
    const List<vo::map::Model_Gameitem>& aloneItems() const { return aloneItems_; }
    const List<vo::map::Model_Gameitem>& mutItems() const { return mutItems_; }
    const List<vo::AppStoreItemVo>& appStoreItemInfoArr() const { return appStoreItemInfoArr_; }
    const List<vo::DragonPair>& dragonNoPairArr() const { return dragonNoPairArr_; }
    const List<vo::DragonPair>& dragonPairArr() const { return dragonPairArr_; }
    const List<vo::map::Model_Mapshado>& mapShandowArr() const { return mapShandowArr_; }
    const List<vo::map::Model_Mapshado_Price>& mapShandowPriceArr() const { return mapShandowPriceArr_; }
    const List<vo::ZumbraBookAchieve>& zumbraBookAchieveArr() const { return zumbraBookAchieveArr_; }
    const List<vo::map::Model_Limits>& buildLimitArr() const { return buildLimitArr_; }
    const platform::data::Value& zumbraBookObj() const { return zumbraBookObj_; }
    const std::unordered_map<std::string, std::shared_ptr<vo::ZumbraBook>>& zumbraBookDic() const {
        return zumbraBookDic_;
    }
    std::int32_t zumbraBookMaxPage() const { return zumbraBookMaxPage_; }
    std::int32_t maxZumbraBookNum() const { return maxZumbraBookNum_; }

    // The parcel the expansion panel shows.
    std::shared_ptr<vo::map::Model_Mapshado> curExpansionShadow;

  private:
    static constexpr const char* RewardAmbrelYear = "8010";

    BuildProxy() : ProxyBase(NAME) {}
    void runChainCall(const rpc::RequestDescriptor& desc, platform::data::Value args);

    ConfigRows<vo::map::ItemBuild> buildRows_;
    ConfigRows<vo::map::FarmPlant> farmRows_;
    ConfigRows<vo::PetVo> dragonRows_;
    ConfigRows<vo::map::Model_Gameitem> gameRows_;
    List<vo::map::ItemBuild> builds_;
    std::unordered_map<std::string, std::vector<std::string>> storeBuildsByLevel_;
    List<vo::map::FarmPlant> farmPlatArr_;
    List<vo::PetVo> dragonArr_;
    std::unordered_map<std::string, std::vector<std::string>> dragonIdsByElement_;
    List<vo::map::DragonAct> dragonActArr_;
    List<vo::BuildEffectVo> buildingEffectArr_;
    std::unordered_map<std::string, std::shared_ptr<vo::BuildEffectVo>> effectById_;
    List<vo::PetFeed> dragonFeedArr_;
    std::unordered_map<std::string, std::shared_ptr<vo::PetFeed>> feedByLevel_;
    List<vo::map::Model_Gameitem> gameItems_, aloneItems_, mutItems_;
    List<vo::AppStoreItemVo> appStoreItemInfoArr_;
    List<vo::DragonPair> dragonNoPairArr_, dragonPairArr_;
    List<vo::map::Model_Mapshado> mapShandowArr_;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::shared_ptr<vo::map::Model_Mapshado>>
        shandowByKey_;
    List<vo::map::Model_Mapshado_Price> mapShandowPriceArr_;
    std::map<std::pair<std::int32_t, std::int32_t>, std::shared_ptr<vo::map::Model_Mapshado_Price>>
        priceByKey_;
    platform::data::Value zumbraBookObj_;
    std::unordered_map<std::string, std::shared_ptr<vo::ZumbraBook>> zumbraBookDic_;
    std::int32_t zumbraBookMaxPage_ = 0;
    std::int32_t maxZumbraBookNum_ = 0;
    List<vo::ZumbraBookAchieve> zumbraBookAchieveArr_;
    List<vo::map::Model_Limits> buildLimitArr_;
    std::unordered_map<std::string, std::shared_ptr<vo::map::Model_Limits>> limitByKey_;
};

}  // namespace me::model::proxy
