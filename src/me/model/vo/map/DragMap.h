#pragma once
// One island as the server sends it (the `map` member of the login, home and visit replies):
// placed buildings, pets, hatchery eggs, warehouse and won parcels. Each list is built from the
// raw object and the catalog on first use; from then on the list is the state.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/PetVo.h"
#include "me/model/vo/SegmentVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {

class DragMap {
  public:
    static constexpr std::int32_t MaxIslandNum = 4;
    static constexpr std::int32_t ShadowNumPerIsland = 10;
    // A starred pet goes to the warehouse only from this level on.
    static constexpr std::int32_t StoreStarPetMinLevel = 15;
    static constexpr const char* kStarPetTooLow = "星级神兽达到15级才能放入仓库";

    template <class R>
    using List = std::vector<std::shared_ptr<R>>;
    using Pets = List<PetVo>;

    // The warehouse kinds of removeFromStore.
    enum StoreKind : std::int32_t { StoreEgg = 1, StoreSegment = 2, StoreStone = 3, StoreAdultPet = 4 };

    std::int32_t maxZumbraIndex = 1000000;
    std::string id;
    bool isEggFull = false;
    platform::data::Value expansions, lands, items;
    std::string race, world_id, timestampLastTrade, numTradesDone, resourcesTraded, timestampLastChapter,
        idCurrentMission, currentQuestVars, resourceAlliesMarket, questTimes;
    std::int32_t islandNumber = 0;
    platform::data::Value store, zumbras, eggs;
    std::string work, booster, pvpPosition, abTestUser, specialDragon, legendDragon;
    platform::data::Value ownedDragons;

    // A new record of the server's map object; anything but an object gives an empty island.
    // A plain function of the object: the own map and a visited one are made the same way.
    static std::shared_ptr<DragMap> fromServer(const platform::data::Value& map);

    // Buildings.
    List<ItemBuild>& itemsArr();
    // None, and an error line, for an index no building has.
    std::shared_ptr<ItemBuild> getItemBuildByIdex(const std::string& index);
    // Mode 1 subcategory, 2 category, 3 id; any other mode counts 0.
    std::int32_t getItemBuildNumByType(const std::string& value, std::int32_t mode = 1);
    // Gives a bought building the next index (above 10000) and adds it.
    void addNewBuild(std::shared_ptr<ItemBuild> build);
    void addBuild(std::shared_ptr<ItemBuild> build);
    void delBuild(std::shared_ptr<ItemBuild> build);
    // The new record takes the old one's place and index (level-up).
    void updateItemBuild(std::shared_ptr<ItemBuild> old, std::shared_ptr<ItemBuild> now);

    // Pets and eggs.
    Pets& petArr();
    Pets& dragonEggArr();
    // Pets, then eggs, then what addEgg and petAdultToMap add; it keeps removed records so that
    // an index once given is never given again.
    Pets& mapDragonArr();
    bool getDragonById(const std::string& speciesId);
    std::shared_ptr<PetVo> getDragonByIndex(std::int64_t index);
    // A new list on every call, so an earlier answer stays as it was.
    Pets getDragonByHabitId(std::int64_t buildIndex);
    std::vector<std::string> getDragonIdArrByHabitId(std::int64_t buildIndex);
    std::string getEggNewIndex();
    void addEgg(std::shared_ptr<PetVo> egg, bool isResetIndex = true);
    // The egg of the same index has hatched into the given pet.
    void fuckEgg(std::shared_ptr<PetVo> pet);
    // False (and an error line) when a pet of that index already lives on the island.
    bool petAdultToMap(std::shared_ptr<PetVo> pet);
    void removeDragon(const PetVo& pet);

    // Warehouse.
    Pets& storeZumbraEggs();
    List<SegmentVo>& storeItems();
    List<StoneVo>& storeStones();
    std::map<std::string, std::shared_ptr<PetVo>>& storeAdultpetsObj();
    std::shared_ptr<MapItem> getStoreStoneMapItemById(const std::string& itemId);
    platform::data::Value getTimeStoreStoneMapItemById(const std::string& itemId, const std::string& index);
    std::shared_ptr<MapItem> getStorePetEggMapItemById(const std::string& speciesId);
    // False when nothing was stored: a starred pet below StoreStarPetMinLevel is refused with a
    // warning, and a building or resource has no warehouse list.
    bool putInStore(std::shared_ptr<MapItem> record);
    // False when the warehouse held less than the count (the stack is taken all the same).
    bool removeFromStore(std::int32_t kind, const MapItem& record, std::int32_t count = 1);
    // The count the warehouse holds of that record's kind and id (grown pets by adultIndex).
    std::int32_t storeCount(std::int32_t kind, const MapItem& record);
    // Takes the count out and runs place; when the warehouse is short nothing is taken, and when
    // place fails the count goes back, so the item is never on both sides nor on neither. A
    // stack record stays the warehouse's while its count lasts: place a copy of it.
    bool useFromStore(std::int32_t kind, std::shared_ptr<MapItem> record, std::int32_t count,
                      const std::function<bool()>& place);
    // Puts a copy of the record back with that count, as a refused or failed use gives it back.
    void returnToStore(std::int32_t kind, const std::shared_ptr<MapItem>& record, std::int32_t count);
    void refreshTimeStone(const platform::data::Value& list);

    // Parcels: the stored list itself (the map layer appends won parcels to it).
    List<Model_Mapshado>& expansionsArr();
    List<Model_Mapshado> getShandowsByIslandId(std::int32_t islandId);

    static const platform::data::RecordFields<DragMap>& fields();

  private:
    template <class R>
    using Lazy = std::unique_ptr<List<R>>;

    void stackPut(const std::shared_ptr<MapItem>& record);
    void appendTimeStones(const platform::data::Value& list);

    Lazy<ItemBuild> itemsArr_;
    Lazy<PetVo> petArr_, dragonEggArr_, mapDragonArr_, storeZumbraEggs_;
    Lazy<SegmentVo> storeItems_;
    Lazy<StoneVo> storeStones_;
    std::unique_ptr<std::map<std::string, std::shared_ptr<PetVo>>> storeAdultpets_;
    Lazy<Model_Mapshado> expansionsArr_;
};

}  // namespace me::model::vo::map
