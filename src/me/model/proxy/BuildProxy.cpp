/*
 * Loads the configuration tables into lists and indexes, answers lookups from them, and sends the
 * requests on buildings, pets, parcels and the market. Each loader rebuilds a list together with
 * the indexes drawn from it, so the two describe the same table. A lookup either has a ConfigRows
 * table make the record for an id, or finds a shared record in an index and copies it. The
 * requests all end in one helper that passes them to ServiceProxy. Linking and unlinking chains
 * differ from the rest: their reply is written into the player's data here instead of going to a
 * caller's callback.
 */
#include "me/model/proxy/BuildProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "App.h"
#include "me/constant/ItemIdRange.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/model/proxy/SortByNumber.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/rpc/Mod_Build.h"
#include "me/rpc/Mod_Interact.h"
#include "me/rpc/Mod_Pack.h"
#include "me/rpc/Mod_Shop.h"

namespace me::model::proxy {

using platform::data::Value;
using rpc::Mod_Build;
using rpc::Mod_Pack;
using vo::ConfigText;
namespace map = vo::map;

namespace {

// Null stays null. The indexes share their records with the public lists, so handing out a hit
// uncopied would let a caller's change reach every other reader.
template <class R>
std::shared_ptr<R> copyOf(const std::shared_ptr<R>& r) {
    return r ? std::make_shared<R>(*r) : nullptr;
}

// Makes one list argument out of several texts. An empty vector gives an empty array, so the
// argument keeps its place in the request.
Value textList(const std::vector<std::string>& items) {
    Value list = Value::array();
    for (const auto& s : items)
        list.push(s);
    return list;
}

}  // namespace

BuildProxy& BuildProxy::getInstance() {
    // Built on the first call and kept until the program ends, which the chain reply relies on:
    // its handler holds this object's pointer.
    static BuildProxy instance;
    return instance;
}

// Loaders

void BuildProxy::initBuilds(const Value& table) {
    // The rows must be reset before records() is read, since the list and the level index below
    // are both drawn from them.
    buildRows_.reset(table);
    builds_ = buildRows_.records();
    // Holds ids rather than records, because getItemBuildByLevel makes a new record for each hit.
    // The key is minLevel as text, and only rows whose in_store is exactly "1" enter.
    storeBuildsByLevel_.clear();
    for (std::size_t i = 0; i < builds_.size(); ++i)
        if (builds_[i]->in_store == "1") storeBuildsByLevel_[builds_[i]->minLevel].push_back(builds_[i]->id);
}

void BuildProxy::initFarmPlant(const Value& table) {
    farmRows_.reset(table);
    farmPlatArr_ = farmRows_.records();
    // The order matters to readers of the list only; getFarmPlantById goes through farmRows_ by
    // id.
    sortByNumber(farmPlatArr_, &map::FarmPlant::gold);
}

void BuildProxy::initDragons(const Value& table) {
    dragonRows_.reset(table);
    dragonArr_ = dragonRows_.records();
    sortByNumber(dragonArr_, &vo::PetVo::lvl);
    // Filled after the sort, so the ids under one element follow the order of dragonArr_. The key
    // is the whole attributes text, and a lookup has to pass that same text.
    dragonIdsByElement_.clear();
    for (const auto& d : dragonArr_)
        dragonIdsByElement_[d->attributes].push_back(d->id);
}

void BuildProxy::initDragonAct(const Value& table) {
    dragonActArr_ = ConfigRows<map::DragonAct>::recordsOf(table);
    sortByNumber(dragonActArr_, &map::DragonAct::did);
}

void BuildProxy::initBuildingEffect(const Value& table) {
    buildingEffectArr_ = ConfigRows<vo::BuildEffectVo>::recordsOf(table);
    sortByNumber(buildingEffectArr_, &vo::BuildEffectVo::id);
    // emplace keeps the first record of a repeated id, here the first in sorted order. Index and
    // list point to the same records.
    effectById_.clear();
    for (const auto& e : buildingEffectArr_)
        effectById_.emplace(e->id, e);
}

void BuildProxy::initDragonFeed(const Value& table) {
    dragonFeedArr_ = ConfigRows<vo::PetFeed>::recordsOf(table);
    // Without the clear, emplace would keep the records of an earlier load for every level that
    // appears again.
    feedByLevel_.clear();
    for (const auto& f : dragonFeedArr_)
        feedByLevel_.emplace(f->level, f);
}

void BuildProxy::initGameItems(const Value& table) {
    gameRows_.reset(table);
    gameItems_ = gameRows_.records();
    aloneItems_.clear();
    mutItems_.clear();
    // The two tests are independent: an item can land in both lists, in one or in neither. The
    // lists share the record with gameItems_.
    for (const auto& g : gameItems_) {
        if (g->isSingle()) aloneItems_.push_back(g);
        if (g->isMutil()) mutItems_.push_back(g);
    }
}

void BuildProxy::initAppStoreItems(const Value& table) {
    appStoreItemInfoArr_ = ConfigRows<vo::AppStoreItemVo>::recordsOf(table);
    sortByNumber(appStoreItemInfoArr_, &vo::AppStoreItemVo::sortId);
}

void BuildProxy::initDragonPair(const Value& table) {
    dragonNoPairArr_.clear();
    dragonPairArr_.clear();
    for (auto& pair : ConfigRows<vo::DragonPair>::recordsOf(table)) {
        // The table carries the target as text. It is replaced by the parsed object once, here, so
        // readers of either list get the object.
        pair->pairTarget = ConfigText::object(pair->pairTarget.toString(), "DragonPair " + pair->id);
        // The sign of the time picks the list: 30 goes to dragonPairArr_, 0 to dragonNoPairArr_. A
        // time that is no number goes there too, since NaN > 0 is false.
        const double time = Value(pair->pairTime).toNumber();
        (time > 0 ? dragonPairArr_ : dragonNoPairArr_).push_back(pair);
    }
}

void BuildProxy::initMapShandow(const Value& table) {
    mapShandowArr_ = ConfigRows<map::Model_Mapshado>::recordsOf(table);
    shandowByKey_.clear();
    // Map, island and parcel id form the key together, so the same parcel id can occur on several
    // islands. For a repeated triple the first row stays.
    for (const auto& s : mapShandowArr_)
        shandowByKey_.emplace(std::make_tuple(s->mapid, s->islandId, s->id), s);
}

void BuildProxy::initMapShandowPrice(const Value& table) {
    mapShandowPriceArr_ = ConfigRows<map::Model_Mapshado_Price>::recordsOf(table);
    priceByKey_.clear();
    // These fields are turned into numbers because the lookup asks with numbers: a row with
    // islandId "2" and id "3" is found as (2, 3). The row's id is what getShandowPriceByIdAndNum
    // calls num.
    for (const auto& p : mapShandowPriceArr_)
        priceByKey_.emplace(std::make_pair(ConfigText::toInt(p->islandId), ConfigText::toInt(p->id)), p);
}

void BuildProxy::initZumbraBook(const Value& table) {
    zumbraBookObj_ = table;
    zumbraBookDic_.clear();
    // Per load, so a smaller book after a new login shrinks the page count too.
    zumbraBookMaxPage_ = 0;
    // Reset with the page count, as the loop below only ever adds to it.
    maxZumbraBookNum_ = 0;
    for (auto& book : ConfigRows<vo::ZumbraBook>::recordsOf(table)) {
        const auto parts = ConfigText::split(book->pos);
        // The first piece of pos is the page. A pos without pieces counts as page 0 and so never
        // raises the maximum.
        const std::int32_t page = parts.empty() ? 0 : ConfigText::toInt(parts.front());
        zumbraBookMaxPage_ = std::max(zumbraBookMaxPage_, page);
        // Assignment lets the last row of a repeated pos win, unlike the emplace used for the
        // other indexes.
        zumbraBookDic_[book->pos] = book;
        // Counts rows read, not distinct positions.
        ++maxZumbraBookNum_;
    }
}

void BuildProxy::initZumbraBookAchieve(const Value& table) {
    zumbraBookAchieveArr_ = ConfigRows<vo::ZumbraBookAchieve>::recordsOf(table);
    sortByNumber(zumbraBookAchieveArr_, &vo::ZumbraBookAchieve::maxxp);
}

void BuildProxy::initLimit(const Value& table) {
    buildLimitArr_ = ConfigRows<map::Model_Limits>::recordsOf(table);
    limitByKey_.clear();
    // The separator keeps the two parts apart: without it level "1" with type "12" and level "11"
    // with type "2" would share the key "112". getLimitsByLvAndType has to build the key in the
    // same way.
    for (const auto& l : buildLimitArr_)
        limitByKey_.emplace(l->lvl + "\x1f" + l->type, l);
}

// Lookups

std::shared_ptr<map::ItemBuild> BuildProxy::getItemBuildById(const std::string& id) const {
    auto b = buildRows_.make(id);
    if (!b) App::log().error(NAME, "未找到build，id：" + id);
    return b;
}

// Gives the store buildings whose minLevel equals the level asked for, not those of lower levels.
// A level without any is an ordinary case: an empty list and no log line.
BuildProxy::List<map::ItemBuild> BuildProxy::getItemBuildByLevel(const std::string& level) const {
    List<map::ItemBuild> out;
    auto it = storeBuildsByLevel_.find(level);
    if (it == storeBuildsByLevel_.end()) return out;
    // An id for which the rows make no record is left out, so the list holds no null.
    for (const auto& id : it->second)
        if (auto b = buildRows_.make(id)) out.push_back(std::move(b));
    return out;
}

std::shared_ptr<map::FarmPlant> BuildProxy::getFarmPlantById(const std::string& id) const {
    auto f = farmRows_.make(id);
    if (!f) App::log().error(NAME, "未找到farmPlant，id：" + id);
    return f;
}

std::shared_ptr<vo::PetVo> BuildProxy::getDragonById(const std::string& id) const {
    auto d = dragonRows_.make(id);
    if (!d) App::log().error(NAME, "未找到dragon，id：" + id);
    return d;
}

// An unknown element gives an empty list without a log line. The ids come by value, so the caller
// may sort or trim them.
std::vector<std::string> BuildProxy::getDragonIdByElement(const std::string& elements) const {
    auto it = dragonIdsByElement_.find(elements);
    return it == dragonIdsByElement_.end() ? std::vector<std::string>{} : it->second;
}

// The number serves only to choose the catalog; the lookup itself gets the id as text. The ranges
// are tried in the order written and the first match decides. An id in none of them gives null
// without a log line here, while a missing building or pet is logged by its own lookup.
std::shared_ptr<map::MapItem> BuildProxy::getMapItemById(const std::string& id) const {
    using constant::ItemIdRange;
    const std::int32_t n = ConfigText::toInt(id);
    if (ItemIdRange::isBuild(n)) return getItemBuildById(id);
    if (ItemIdRange::isPet(n)) return getDragonById(id);
    if (ItemIdRange::isStone(n)) return StoneProxy::getInstance().getStoneById(id);
    if (ItemIdRange::isSegment(n)) return SegmentProxy::getInstance().getSegmentById(id);
    return nullptr;
}

std::shared_ptr<map::Model_Gameitem> BuildProxy::getGameitemById(const std::string& id) const {
    return gameRows_.make(id);
}

// VIP level 1 gives id 8002 and level 3 gives 8004. The sum is taken in 64 bits, so even the
// largest level cannot overflow before the subtraction.
std::shared_ptr<map::Model_Gameitem> BuildProxy::getAmbrelDayGift(std::int32_t vipLevel) const {
    return getGameitemById(std::to_string(std::int64_t{8002} + vipLevel - 1));
}

// The level is accepted but not read: every VIP level gets the same reward.
std::shared_ptr<map::Model_Gameitem> BuildProxy::getAmbrelNoviceReward(std::int32_t) const {
    return getGameitemById(RewardAmbrelNewbie);
}

std::shared_ptr<map::Model_Gameitem> BuildProxy::getAmbrelYearDayGift() const {
    return getGameitemById(RewardAmbrelYear);
}

std::shared_ptr<map::Model_Gameitem> BuildProxy::getJoinRmdGuildGift(const std::string& giftId) const {
    return getGameitemById(giftId);
}

std::shared_ptr<vo::PetFeed> BuildProxy::getDragonFeedByLevel(const std::string& level) const {
    auto it = feedByLevel_.find(level);
    if (it == feedByLevel_.end()) {
        App::log().error(NAME, "未找到dragonFeed，level：" + level);
        return nullptr;
    }
    // The index shares this record with dragonFeedArr(), hence the copy.
    return copyOf(it->second);
}

// All three numbers must match the key built by initMapShandow, in the order map, island, parcel.
// They are also the ones logged on a miss.
std::shared_ptr<map::Model_Mapshado> BuildProxy::getShandowById(std::int32_t mapId, std::int32_t islandId,
                                                                std::int32_t id) const {
    auto it = shandowByKey_.find(std::make_tuple(mapId, islandId, id));
    if (it == shandowByKey_.end()) {
        App::log().error(NAME, "未找到mapshandow id：" + std::to_string(id) + " mapid:" +
                                   std::to_string(mapId) + " islandid:" + std::to_string(islandId));
        return nullptr;
    }
    return copyOf(it->second);
}

// Takes the island first and then the number of the purchase, the order initMapShandowPrice stores
// them in.
std::shared_ptr<map::Model_Mapshado_Price> BuildProxy::getShandowPriceByIdAndNum(std::int32_t islandId,
                                                                                 std::int32_t num) const {
    auto it = priceByKey_.find(std::make_pair(islandId, num));
    if (it == priceByKey_.end()) {
        App::log().error(NAME, "没有找到的阴影价格,小岛id：" + std::to_string(islandId) + "第几次：" +
                                   std::to_string(num));
        return nullptr;
    }
    return copyOf(it->second);
}

// A missing limit and a limit of zero both come back as 0; only the log line tells them apart.
std::int32_t BuildProxy::getLimitsByLvAndType(const std::string& level, const std::string& type) const {
    auto it = limitByKey_.find(level + "\x1f" + type);
    if (it == limitByKey_.end()) {
        App::log().error(NAME, "未找到的限制:lv:" + level + " type:" + type);
        return 0;
    }
    return ConfigText::toInt(it->second->num);
}

// A miss gives null without a log line, unlike the lookups for buildings, crops and pets.
std::shared_ptr<vo::BuildEffectVo> BuildProxy::getBuildingEffectById(const std::string& id) const {
    auto it = effectById_.find(id);
    return it == effectById_.end() ? nullptr : copyOf(it->second);
}

// Server calls

namespace {
// runCall takes two failure handlers, and the same one fills both, so a caller is told of a
// refused and of a failed call alike. onFailed is passed without a move because it is needed
// twice; moving it into the first could leave the second empty.
void call(const rpc::RequestDescriptor& desc, Value args, BuildProxy::Callback callback,
          BuildProxy::Callback onFailed = {}) {
    ServiceProxy::instance().runCall(desc, std::move(args), std::move(callback), onFailed, onFailed);
}
}  // namespace

// All the collect methods share build_collect, and the leading number tells them apart: 1 habitat
// gold, 2 food, 3 the experience of a finished building, 4 that of a block, 5 an egg. The
// arguments after it depend on that number.
void BuildProxy::collectHabitatGold(const std::string& index, const std::string& petList,
                                    const std::string& gold, Callback callback, Callback onFailed) {
    call(Mod_Build::build_collect, Value::array({1, index, petList, gold}), std::move(callback),
         std::move(onFailed));
}

void BuildProxy::collectHabitatGoldOf(const vo::map::GameMapItem& habitat, Callback callback,
                                      Callback onFailed) {
    const auto& r = habitat.itemBuild();
    // Without a building record nothing is sent, and neither callback runs.
    if (!r) return;
    // atof gives 0 for text that is no number. The next line also turns NaN, infinity and negative
    // amounts into 0 and cuts the fraction.
    const double gathered = std::atof(habitat.gatheredGold().c_str());
    double amount = std::isfinite(gathered) && gathered > 0 ? std::trunc(gathered) : 0;
    const double cap = r->getMaxGold();
    // "1234.7" gathered with a capacity of 1000 sends 1000; with 1500 it sends 1234. The capacity
    // is floored so the amount stays whole, and one that is not finite sets no limit.
    if (std::isfinite(cap) && amount > cap) amount = std::floor(cap);
    // Only the pets at home earn here; one away breeding is the breeding ground's.
    const std::string pets = r->petIndexListStr();
    App::log().info(NAME, "collecting", Value(amount).toInt(), "gold of habitat", r->index);
    // The amount becomes an integer before it becomes text, as std::to_string of a double would
    // write 1234 as "1234.000000".
    collectHabitatGold(r->index, pets, std::to_string(Value(amount).toInt()), std::move(callback),
                       std::move(onFailed));
}

void BuildProxy::collectFood(const std::string& index, Callback callback, Callback onFailed) {
    call(Mod_Build::build_collect, Value::array({2, index}), std::move(callback), std::move(onFailed));
}

void BuildProxy::collectBuildFinishExp(const std::string& index, Callback callback) {
    call(Mod_Build::build_collect, Value::array({3, index}), std::move(callback));
}

void BuildProxy::collectBlockExp(const std::string& index, Callback callback) {
    call(Mod_Build::build_collect, Value::array({4, index}), std::move(callback));
}

void BuildProxy::collectEgg(const std::string& index, const std::string& eggIndex,
                            const std::string& petList1, const std::string& gold1,
                            const std::string& petList2, const std::string& gold2,
                            const std::string& candidates, bool storeFirst, Callback callback,
                            Callback onFailed) {
    // The server tells these nine arguments apart by position only. Each gold follows the pet list
    // it belongs to, and storeFirst travels as a boolean at the end.
    call(Mod_Build::build_collect,
         Value::array({5, index, eggIndex, petList1, gold1, petList2, gold2, candidates, storeFirst}),
         std::move(callback), std::move(onFailed));
}

void BuildProxy::removeObstacle(const std::string& index, Callback callback) {
    call(Mod_Build::build_removeBlock, Value::array({index}), std::move(callback));
}

void BuildProxy::speedUpCollect(const std::string& index, const std::string& type,
                                const std::string& petIndex, Callback callback) {
    call(Mod_Build::build_speedUpCollect, Value::array({index, type, petIndex}), std::move(callback));
}

void BuildProxy::speedUpBuild(const std::string& index, Callback callback) {
    call(Mod_Build::build_speedUp, Value::array({index}), std::move(callback));
}

void BuildProxy::farmPlant(const std::string& index, const std::string& cropId, Callback callback,
                           Callback onFailed) {
    call(Mod_Build::build_plantFood, Value::array({index, cropId}), std::move(callback), std::move(onFailed));
}

void BuildProxy::oneClickfarmPlant(const std::vector<std::string>& indexes, const std::string& cropId,
                                   Callback callback, Callback onFailed) {
    // The indexes travel as one nested list: buildings "3" and "7" with crop "12" give
    // [["3","7"],"12"].
    call(Mod_Build::build_oneplantFood, Value::array({textList(indexes), cropId}), std::move(callback),
         std::move(onFailed));
}

void BuildProxy::buildLvup(const std::string& index, Callback callback, Callback onFailed) {
    call(Mod_Build::build_levelUp, Value::array({index}), std::move(callback), std::move(onFailed));
}

void BuildProxy::moveBuild(const std::string& index, const std::string& x, const std::string& y,
                           const std::string& mapId, Callback callback, Callback onFailed) {
    call(Mod_Build::build_move, Value::array({index, x, y, mapId}), std::move(callback), std::move(onFailed));
}

// Shared by linking and unlinking, whose replies have the same form. No failure handler is passed,
// so after a refused call nothing here touches the player's chains.
void BuildProxy::runChainCall(const rpc::RequestDescriptor& desc, Value args) {
    call(desc, std::move(args), [this](const Value& result) {
        // Only a list of chains replaces the player's; anything else is a bad reply.
        if (!result.isArray()) {
            App::log().error(NAME, "chain reply is not a list");
            return;
        }
        // Stored before the listeners run, because they work out their effects from the new
        // chains. The reply replaces the whole list and is not merged into it.
        UserProxy::getInstance().user()->buildChain = result;
        if (onChainsChanged) onChainsChanged();
    });
}

void BuildProxy::liansuoBuild(const std::string& index1, const std::string& index2,
                              const std::vector<std::string>& chain1,
                              const std::vector<std::string>& chain2) {
    runChainCall(Mod_Build::build_chain, Value::array({index1, index2, textList(chain1), textList(chain2)}));
}

void BuildProxy::jiesuoBuild(const std::vector<std::string>& chain) {
    runChainCall(Mod_Build::build_unchain, Value::array({textList(chain)}));
}

void BuildProxy::buildRank(Callback initRank) {
    call(Mod_Build::cmd_build_buildRank, Value::array(), std::move(initRank));
}

void BuildProxy::buildRankEvery(Callback fillPanel) {
    call(Mod_Build::cmd_build_buildEvery, Value::array(), std::move(fillPanel));
}

void BuildProxy::drawZumbraManualReward(std::int32_t speciesId, std::int32_t cash, Callback callback) {
    call(Mod_Build::build_drawZumbraManualReward, Value::array({speciesId, cash}), std::move(callback));
}

// The leading text says what is sold: "2" a building, "1" a pet or an egg. It is text here, while
// build_collect takes its kind as a number.
void BuildProxy::sellBuild(const std::string& index, Callback callback, Callback onFailed) {
    call(Mod_Pack::zumbra_store_sell, Value::array({"2", index}), std::move(callback), std::move(onFailed));
}

void BuildProxy::sellDragon(const std::string& index, const std::string& petList, const std::string& gold,
                            Callback callback) {
    call(Mod_Pack::zumbra_store_sell, Value::array({"1", index, petList, gold}), std::move(callback));
}

// An egg goes out in the form of a pet sale, with an empty pet list and "0" gold, so the request
// keeps its four arguments.
void BuildProxy::sellEgg(const std::string& index, Callback callback) {
    call(Mod_Pack::zumbra_store_sell, Value::array({"1", index, "", "0"}), std::move(callback));
}

void BuildProxy::sellThrowStore(const std::string& type, const std::string& id, std::int32_t count,
                                Callback callback) {
    call(Mod_Pack::zumbra_store_sellfromstore, Value::array({type, id, count}), std::move(callback));
}

void BuildProxy::refreshTimeStones(Callback callback, Callback onFailed) {
    call(Mod_Pack::time_store_refresh, Value::array(), std::move(callback), std::move(onFailed));
}

// The parcel is named by the same three fields that key shandowByKey_, sent as the record holds
// them; type and payType go as text.
void BuildProxy::buyExpansion(const map::Model_Mapshado& parcel, std::int32_t type, std::int32_t payType,
                              Callback callback) {
    call(rpc::Mod_Shop::zumbra_buyisland,
         Value::array(
             {parcel.mapid, parcel.islandId, parcel.id, std::to_string(type), std::to_string(payType)}),
         std::move(callback));
}

// Market goods are taken through Mod_Interact, so this is not one of the numbered kinds of
// build_collect.
void BuildProxy::collectBuild(const std::string& index, Callback callback, Callback onFailed) {
    call(rpc::Mod_Interact::interact_acceptmarketgift, Value::array({index}), std::move(callback),
         std::move(onFailed));
}

void BuildProxy::beginDragonMarket(const std::string& index, const std::string& type, Callback callback,
                                   Callback onFailed) {
    call(rpc::Mod_Interact::interact_beginmarketcollect, Value::array({index, type}), std::move(callback),
         std::move(onFailed));
}

}  // namespace me::model::proxy
