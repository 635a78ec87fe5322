/*
 * Holds the player's map: raw server fields are bound by name in fields(), and the raw collections
 * become catalog records when their accessors are first called. Those lists are cached, and the
 * methods change the cached list rather than the raw value, except for time stones, where both are
 * rewritten. Records are shared pointers, so a pet in the pet list and in the combined map list is
 * one object. In the warehouse, puts merge into stacks, takes lower counts and drop empty stacks,
 * and useFromStore() undoes a take whose placement fails.
 */
#include "me/model/vo/map/DragMap.h"

#include <algorithm>
#include <cstdint>

#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "me/constant/ItemBuildIndexConst.h"
#include "me/constant/ItemIdRange.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetElementModel.h"
#include "me/model/vo/VoServices.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/data/Saturating.h"

namespace me::model::vo::map {

using platform::data::FieldType;
using platform::data::RecordFields;
using platform::data::Saturating;
using platform::data::Value;

namespace {

constexpr const char* kLog = "DragMap";

// Sets a declared field from a raw server value with the field's own conversion.
template <class R>
void setField(R& record, std::string_view name, const Value& value) {
    // A name the record does not declare is ignored without a log entry. A value the field's
    // conversion rejects by throwing is logged and swallowed, so one bad value does not stop the
    // rest of the record from loading.
    for (const auto& f : R::fields().fields())
        if (f.name == name) {
            try {
                f.set(&record, value);
            } catch (const std::exception& e) {
                App::log().error(kLog, "字段无法读取:", std::string(name), e.what());
            }
            return;
        }
}

// The values of an object, or of a list; nothing for anything else.
platform::data::ValueArray entriesOf(const Value& v) {
    // Server collections may come either as a list or as an object keyed by id. Callers read the
    // id from inside the entry, so the keys can be dropped here.
    platform::data::ValueArray out;
    if (v.isObject())
        for (const auto& [key, value] : v.asObject().members())
            out.push_back(value);
    else if (v.isArray())
        for (const auto& value : v.asArray())
            out.push_back(value);
    return out;
}

// Indexes are stored as text but ordered as numbers: as text \"10\" would sort before \"9\", and
// the highest index would be wrong.
std::int64_t indexValue(const std::string& index) {
    return static_cast<std::int64_t>(Value(index).toInt());
}

// Sorts the caller's list in place, lowest index first; records with equal indexes keep their
// order. Elements must not be null.
template <class R>
void sortByIndex(std::vector<std::shared_ptr<R>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return indexValue(a->index) < indexValue(b->index);
    });
}

// Without a loaded user the stage counts as 0, which dragonEggArr() treats as no tutorial value to
// apply.
std::int32_t tutorialStage() {
    const auto& user = proxy::UserProxy::getInstance().user();
    return user ? user->completed_tutorial : 0;
}

// Gives a reference to a static nil value when the object or key is missing, so the result can be
// kept by reference and tested with isObject() without a check first.
const Value& member(const Value& obj, const char* key) {
    static const Value none;
    return obj.isObject() && obj.has(key) ? obj[key] : none;
}

}  // namespace

// The table is built by the lambda on the first call and shared by later ones.
const RecordFields<DragMap>& DragMap::fields() {
    static const auto t = [] {
        RecordFields<DragMap> f;
        using M = DragMap;
        f.add("maxZumbraIndex", &M::maxZumbraIndex)
            .add("id", &M::id)
            .add("isEggFull", &M::isEggFull)
            .add("expansions", &M::expansions, FieldType::Array)
            .add("lands", &M::lands)
            .add("items", &M::items, FieldType::Object);
        // These members are all std::string, so one loop registers them. A new text field needs
        // its pair in such a list, or its key in the reply has no field to go to.
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::string M::*>>{
                 {"race", &M::race},
                 {"world_id", &M::world_id},
                 {"timestampLastTrade", &M::timestampLastTrade},
                 {"numTradesDone", &M::numTradesDone},
                 {"resourcesTraded", &M::resourcesTraded},
                 {"timestampLastChapter", &M::timestampLastChapter},
                 {"idCurrentMission", &M::idCurrentMission},
                 {"currentQuestVars", &M::currentQuestVars},
                 {"resourceAlliesMarket", &M::resourceAlliesMarket},
                 {"questTimes", &M::questTimes}})
            f.add(name, member);
        f.add("islandNumber", &M::islandNumber)
            .add("store", &M::store, FieldType::Object)
            .add("zumbras", &M::zumbras, FieldType::Object)
            .add("eggs", &M::eggs, FieldType::Object);
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::string M::*>>{
                 {"work", &M::work},
                 {"booster", &M::booster},
                 {"pvpPosition", &M::pvpPosition},
                 {"abTestUser", &M::abTestUser},
                 {"specialDragon", &M::specialDragon},
                 {"legendDragon", &M::legendDragon}})
            f.add(name, member);
        f.add("ownedDragons", &M::ownedDragons, FieldType::Object);
        return f;
    }();
    return t;
}

// The converter returns a list, here of one record, which is moved out. A reply that is not an
// object is replaced by an empty one, so the caller gets a map with default fields rather than
// null.
std::shared_ptr<DragMap> DragMap::fromServer(const Value& map) {
    auto made = fw::utils::JSONUtil::toArray<DragMap>(map.isObject() ? map : Value::object());
    auto out = std::make_shared<DragMap>(std::move(made.front()));
    // The raw objects belong to this record: nothing written here reaches the reply.
    out->store = out->store.clone();
    return out;
}

// ---- Buildings ----

DragMap::List<ItemBuild>& DragMap::itemsArr() {
    // The raw items are read once. Later calls return the same list, by reference, with the
    // buildings added or removed since; a later change to `items` is not picked up.
    if (itemsArr_) return *itemsArr_;
    itemsArr_ = std::make_unique<List<ItemBuild>>();
    const auto& catalog = proxy::BuildProxy::getInstance();
    for (const Value& raw : entriesOf(items)) {
        if (!raw.isObject()) continue;
        auto b = catalog.getItemBuildById(raw["buildid"].toString());
        // An id the catalog does not know drops the building from the list.
        if (!b) continue;
        setField(*b, "mapId", raw["mapid"]);
        setField(*b, "bx", raw["x"]);
        setField(*b, "by", raw["y"]);
        setField(*b, "index", raw["id"]);
        // Pairs of server key and record field, since some differ, such as \"plantid\" and
        // \"plantId\". A key missing from the reply leaves the value the catalog record came with.
        for (auto [key, field] :
             std::initializer_list<std::pair<const char*, const char*>>{{"plantts", "plantts"},
                                                                        {"plantid", "plantId"},
                                                                        {"ts", "ts"},
                                                                        {"basicgold", "basicGold"},
                                                                        {"basictime", "basicTime"},
                                                                        {"breedstart", "breedstart"},
                                                                        {"breedtime", "breedtime"},
                                                                        {"ison", "ison"},
                                                                        {"markettime", "markettime"},
                                                                        {"markettype", "markettype"},
                                                                        {"outdate", "outdate"},
                                                                        {"itemimm", "itemimm"},
                                                                        {"itemevy", "itemevy"},
                                                                        {"goon", "goon"},
                                                                        {"plantyuanArr", "plantyuanArr"}})
            if (raw.has(key)) setField(*b, field, raw[key]);
        itemsArr_->push_back(std::move(b));
    }
    return *itemsArr_;
}

// A miss is logged as an error and gives null, so callers must test the result.
std::shared_ptr<ItemBuild> DragMap::getItemBuildByIdex(const std::string& index) {
    for (const auto& b : itemsArr())
        if (b->index == index) return b;
    App::log().error(kLog, "没有找到的建筑序号:" + index);
    return nullptr;
}

// Mode 1 compares the subcategory, 2 the category and 3 the building id; other modes count
// nothing.
std::int32_t DragMap::getItemBuildNumByType(const std::string& value, std::int32_t mode) {
    if (mode < 1 || mode > 3) return 0;
    std::int32_t n = 0;
    for (const auto& b : itemsArr()) {
        const std::string& v = mode == 1 ? b->subcategoryId : mode == 2 ? b->categoryId : b->id;
        if (v == value) ++n;
    }
    return n;
}

// New buildings get indexes above 10000. With a highest index of 37 the new one is 10038, an empty
// list gives 10001, and 10005 is followed by 10006. Finding the highest index sorts the cached
// list, so its order changes.
void DragMap::addNewBuild(std::shared_ptr<ItemBuild> build) {
    if (!build) return;
    auto& list = itemsArr();
    sortByIndex(list);
    std::int64_t top = list.empty() ? 0 : indexValue(list.back()->index);
    if (top < 10000) top += 10000;
    build->index = std::to_string(top + 1);
    addBuild(build);
}

// Duplicates are found by pointer, not by index: adding the same record twice has no effect, but
// another record with an equal index is appended.
void DragMap::addBuild(std::shared_ptr<ItemBuild> build) {
    auto& list = itemsArr();
    if (build && std::find(list.begin(), list.end(), build) == list.end()) list.push_back(build);
}

// Removes by pointer; a copy of the building, even with the same index, removes nothing.
void DragMap::delBuild(std::shared_ptr<ItemBuild> build) {
    auto& list = itemsArr();
    list.erase(std::remove(list.begin(), list.end(), build), list.end());
}

// The new record takes the old one's position in the list. If the old record is not listed or the
// new one is null, nothing changes.
void DragMap::updateItemBuild(std::shared_ptr<ItemBuild> old, std::shared_ptr<ItemBuild> now) {
    auto& list = itemsArr();
    auto it = std::find(list.begin(), list.end(), old);
    if (it == list.end() || !now) return;
    // The levelled building is the same placed building: index and cell stay.
    now->index = old->index;
    now->bx = old->bx;
    now->by = old->by;
    now->mapId = old->mapId;
    *it = std::move(now);
}

// ---- Pets and eggs ----

DragMap::Pets& DragMap::petArr() {
    // Built once from `zumbras`, then kept up to date by the methods below. Entries whose species
    // the catalog does not know are left out.
    if (petArr_) return *petArr_;
    petArr_ = std::make_unique<Pets>();
    const auto& catalog = proxy::BuildProxy::getInstance();
    for (const Value& raw : entriesOf(zumbras)) {
        if (!raw.isObject()) continue;
        auto p = catalog.getDragonById(raw["type"].toString());
        if (!p) continue;
        // The server's \"type\" is the species and becomes the record's id; its \"id\" is the
        // individual pet and becomes the index. Swapping the two would break every lookup by
        // index.
        setField(*p, "id", raw["type"]);
        setField(*p, "index", raw["id"]);
        // An absent key gives the field's zero.
        p->habitatId = raw.has("habitatId") ? raw["habitatId"].toString() : std::string();
        p->name = raw.has("name") ? raw["name"].toString() : std::string();
        for (auto [key, field] :
             std::initializer_list<std::pair<const char*, const char*>>{{"xp", "feedCount"},
                                                                        {"level", "level"},
                                                                        {"work_id", "work_id"},
                                                                        {"workPosition", "workPosition"},
                                                                        {"currStar", "currStar"},
                                                                        {"currStarExp", "currStarExp"},
                                                                        {"currStarIsOpen", "currStarIsOpen"},
                                                                        {"maxStar", "maxStar"},
                                                                        {"awakeState", "awakeState"}})
            setField(*p, field, raw.has(key) ? raw[key] : Value(0));
        // Unlike the counters above, these keep the catalog record's value when the key is absent.
        for (const char* key : {"category", "phases", "node", "stoneInfo"})
            if (raw.has(key)) setField(*p, key, raw[key]);
        p->vigourValue = PetElementModel::normalised(raw["vigourValue"]);
        petArr_->push_back(std::move(p));
    }
    return *petArr_;
}

DragMap::Pets& DragMap::dragonEggArr() {
    // Eggs are species records from the same catalog as pets, marked by the Hatch value in
    // habitatId. They stay in a list of their own until they move to the pets.
    if (dragonEggArr_) return *dragonEggArr_;
    dragonEggArr_ = std::make_unique<Pets>();
    const auto& catalog = proxy::BuildProxy::getInstance();
    const bool tutorial = tutorialStage() > 0;
    for (const Value& raw : entriesOf(eggs)) {
        if (!raw.isObject()) continue;
        auto e = catalog.getDragonById(raw["type"].toString());
        if (!e) continue;
        setField(*e, "eggBeginTime", raw["ts"]);
        setField(*e, "index", raw["id"]);
        e->habitatId = constant::ItemBuildIndexConst::Hatch;
        // Once the tutorial stage is above 0, the catalog's eggTs is overridden with 15 for eggs
        // read from the server; eggs that come through addEgg() keep theirs.
        if (tutorial) e->eggTs = 15;
        dragonEggArr_->push_back(std::move(e));
    }
    return *dragonEggArr_;
}

DragMap::Pets& DragMap::mapDragonArr() {
    // Pets followed by eggs, copied once into a separate list. The records are shared but the
    // lists are not: a later push to petArr() or dragonEggArr() does not show up here, which is
    // why the adding methods push to this list as well.
    if (mapDragonArr_) return *mapDragonArr_;
    auto all = std::make_unique<Pets>(petArr());
    const auto& eggList = dragonEggArr();
    all->insert(all->end(), eggList.begin(), eggList.end());
    mapDragonArr_ = std::move(all);
    return *mapDragonArr_;
}

// Despite the name it returns only whether a pet of that species is on the map; eggs are not
// searched.
bool DragMap::getDragonById(const std::string& speciesId) {
    const auto& list = petArr();
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p->id == speciesId; });
}

// Compares as numbers, so the text form of the stored index does not matter. Eggs are not
// searched, and no match gives null.
std::shared_ptr<PetVo> DragMap::getDragonByIndex(std::int64_t index) {
    for (const auto& p : petArr())
        if (indexValue(p->index) == index) return p;
    return nullptr;
}

// Habitat ids are stored as text, so the building index is turned into decimal text once and
// compared as such: 12 matches \"12\" but not \"012\". The returned list is a copy holding the
// shared records.
DragMap::Pets DragMap::getDragonByHabitId(std::int64_t buildIndex) {
    const std::string key = std::to_string(buildIndex);
    Pets out;
    for (const auto& p : petArr())
        if (p->habitatId == key) out.push_back(p);
    return out;
}

// The strings returned are the pets' own indexes, not their species ids.
std::vector<std::string> DragMap::getDragonIdArrByHabitId(std::int64_t buildIndex) {
    std::vector<std::string> out;
    for (const auto& p : getDragonByHabitId(buildIndex))
        out.push_back(p->index);
    return out;
}

// Takes one more than the larger of the stored counter and the highest index among pets and eggs:
// counter 40 and highest index 57 give \"58\", counter 60 gives \"61\". The counter is advanced as
// well, so the next call moves on even if the index is not used. The combined list is left sorted
// by index.
std::string DragMap::getEggNewIndex() {
    auto& all = mapDragonArr();
    if (!all.empty()) {
        sortByIndex(all);
        const std::int64_t top = indexValue(all.back()->index);
        // Capped one below the largest 32-bit value, so the increment that follows cannot
        // overflow.
        if (top > maxZumbraIndex)
            maxZumbraIndex = static_cast<std::int32_t>(std::min<std::int64_t>(top, INT32_MAX - 1));
    }
    if (maxZumbraIndex < INT32_MAX) ++maxZumbraIndex;
    return std::to_string(maxZumbraIndex);
}

void DragMap::addEgg(std::shared_ptr<PetVo> egg, bool isResetIndex) {
    if (!egg) return;
    // Runs before the egg joins the lists; otherwise the index it came with could raise the
    // maximum.
    if (isResetIndex) egg->index = getEggNewIndex();
    egg->habitatId = constant::ItemBuildIndexConst::Hatch;
    dragonEggArr().push_back(egg);
    mapDragonArr().push_back(egg);
}

// Moves an egg to the pets, matching by index. The record passed in joins the pet list, not the
// one erased, and being held by value it outlives the erasure. If no egg matches, both lists stay
// as they are.
void DragMap::fuckEgg(std::shared_ptr<PetVo> pet) {
    if (!pet) return;
    auto& eggList = dragonEggArr();
    auto& pets = petArr();
    for (auto it = eggList.begin(); it != eggList.end();) {
        if ((*it)->index == pet->index) {
            it = eggList.erase(it);
            pets.push_back(pet);
        } else {
            ++it;
        }
    }
}

// Refuses a pet whose index is already among the pets and logs it, since lookups by index return
// the first match and would not reach the second. The caller learns of the refusal only from the
// false result.
bool DragMap::petAdultToMap(std::shared_ptr<PetVo> pet) {
    if (!pet) return false;
    auto& pets = petArr();
    if (std::any_of(pets.begin(), pets.end(), [&](const auto& p) { return p->index == pet->index; })) {
        App::log().error(kLog, "仓库放置星级神兽异常，id:" + pet->adultIndex());
        return false;
    }
    pets.push_back(pet);
    mapDragonArr().push_back(pet);
    return true;
}

void DragMap::removeDragon(const PetVo& pet) {
    const std::string index = pet.index;  // the pet may be one of the records removed
    auto drop = [&](Pets& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p->index == index; }),
                   list.end());
    };
    // The index may belong to an egg or to a grown pet, so both lists are searched; an index in
    // neither changes nothing.
    drop(dragonEggArr());
    drop(petArr());
}

// ---- Warehouse ----

DragMap::Pets& DragMap::storeZumbraEggs() {
    // The raw list names one species per stored egg, so the values 5, 5, 8 become a stack of two
    // for species 5 and a stack of one for species 8.
    if (storeZumbraEggs_) return *storeZumbraEggs_;
    storeZumbraEggs_ = std::make_unique<Pets>();
    auto& list = *storeZumbraEggs_;
    const auto& catalog = proxy::BuildProxy::getInstance();
    for (const Value& species : entriesOf(member(store, "zumbras"))) {
        auto e = catalog.getDragonById(species.toString());
        if (!e) continue;
        e->count = 1;
        // Merged as read: the first stack of a species takes the later ones.
        auto same = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s->id == e->id; });
        if (same != list.end())
            (*same)->count = Saturating::add((*same)->count, e->count);
        else
            list.push_back(std::move(e));
    }
    return list;
}

DragMap::List<SegmentVo>& DragMap::storeItems() {
    // Here the raw object maps item id to count. A key outside the segment range is skipped before
    // the catalog is asked. A zero count still makes a record, whereas storeStones() leaves such
    // entries out.
    if (storeItems_) return *storeItems_;
    storeItems_ = std::make_unique<List<SegmentVo>>();
    const Value& raw = member(store, "items");
    if (raw.isObject())
        for (const auto& [key, count] : raw.asObject().members()) {
            const std::int32_t n = ConfigText::toInt(std::string(key));
            if (!constant::ItemIdRange::isSegment(n)) continue;
            auto s = proxy::SegmentProxy::getInstance().getSegmentById(std::string(key));
            if (!s) continue;
            s->count = ConfigText::toInt(count);
            storeItems_->push_back(std::move(s));
        }
    return *storeItems_;
}

DragMap::List<StoneVo>& DragMap::storeStones() {
    // Ordinary stones come as id and count, one record per id. Time stones follow as single
    // records, so one id may appear several times in the list; code that needs a total must add up
    // the records, as storeCount() does.
    if (storeStones_) return *storeStones_;
    storeStones_ = std::make_unique<List<StoneVo>>();
    const Value& raw = member(store, "stones");
    if (raw.isObject())
        for (const auto& [key, count] : raw.asObject().members()) {
            const std::int32_t n = ConfigText::toInt(count);
            if (n <= 0) continue;
            auto s = proxy::StoneProxy::getInstance().getStoneById(std::string(key));
            if (!s) continue;
            s->count = n;
            storeStones_->push_back(std::move(s));
        }
    appendTimeStones(member(store, "timeStone"));
    return *storeStones_;
}

// Writes to storeStones_ directly, so the list must exist already: storeStones() calls this while
// still building it, and refreshTimeStone() fetches it first. Each entry stays a record of count 1
// with its own index instead of being merged by id.
void DragMap::appendTimeStones(const Value& list) {
    for (const Value& entry : entriesOf(list)) {
        if (!entry.isObject()) continue;
        auto s = proxy::StoneProxy::getInstance().getStoneById(entry["id"].toString());
        if (!s) continue;
        s->index = entry["index"].toString();
        s->count = 1;
        storeStones_->push_back(std::move(s));
    }
}

// Replaces the time stones, recognised by timeType \"2\", and leaves the other stones with the
// counts they have reached.
void DragMap::refreshTimeStone(const Value& list) {
    // Fetched before the raw list changes. If it were first built afterwards, it would already
    // hold the new time stones, and the append at the end would add them again.
    auto& stones = storeStones();
    stones.erase(
        std::remove_if(stones.begin(), stones.end(), [](const auto& s) { return s->timeType == "2"; }),
        stones.end());
    if (!store.isObject()) store = Value::object();
    // The raw list is replaced as well because getTimeStoreStoneMapItemById() reads it, not the
    // records. What is not a list clears the time stones.
    store["timeStone"] = list.isArray() ? list.clone() : Value::array();
    appendTimeStones(store["timeStone"]);
}

// Grown pets are kept under the server's key. The other methods look them up by adultIndex(), so
// the two must have the same form, or a stored pet is not found.
std::map<std::string, std::shared_ptr<PetVo>>& DragMap::storeAdultpetsObj() {
    if (storeAdultpets_) return *storeAdultpets_;
    storeAdultpets_ = std::make_unique<std::map<std::string, std::shared_ptr<PetVo>>>();
    const Value& raw = member(store, "adultpets");
    if (raw.isObject())
        for (const auto& [key, entry] : raw.asObject().members()) {
            if (!entry.isObject()) continue;
            auto p = proxy::BuildProxy::getInstance().getDragonById(entry["type"].toString());
            if (!p) continue;
            p->setPetLvl(ConfigText::toInt(entry["level"]));
            p->currStar = ConfigText::toInt(entry["currStar"]);
            p->count = ConfigText::toInt(entry["count"]);
            storeAdultpets_->emplace(std::string(key), std::move(p));
        }
    return *storeAdultpets_;
}

// Returns the first record with that id. Its count may be less than the total when time stones
// share the id.
std::shared_ptr<MapItem> DragMap::getStoreStoneMapItemById(const std::string& itemId) {
    for (const auto& s : storeStones())
        if (s->id == itemId) return s;
    return nullptr;
}

// Time stones of one id differ by index, so both must match. The result is the raw server entry
// rather than a stone record, and nil if there is none.
Value DragMap::getTimeStoreStoneMapItemById(const std::string& itemId, const std::string& index) {
    for (const Value& entry : entriesOf(member(store, "timeStone")))
        if (entry.isObject() && entry["id"].toString() == itemId && entry["index"].toString() == index)
            return entry;
    return Value();
}

// Eggs are merged by species, so at most one stack should match; null means none is stored.
std::shared_ptr<MapItem> DragMap::getStorePetEggMapItemById(const std::string& speciesId) {
    for (const auto& e : storeZumbraEggs())
        if (e->id == speciesId) return e;
    return nullptr;
}

namespace {
// Adds to the stack of the record's id, or appends a new record made by `make`.
template <class R>
void addToStacks(std::vector<std::shared_ptr<R>>& stacks, const MapItem& record,
                 const std::function<std::shared_ptr<R>()>& make) {
    for (const auto& s : stacks)
        if (s->id == record.id) {
            s->count = Saturating::add(s->count, record.count);
            return;
        }
    // `make` runs only when no stack has the id. It may return null, for instance for an id
    // unknown to the catalog, and then nothing is added.
    if (auto fresh = make()) {
        fresh->count = record.count;
        stacks.push_back(std::move(fresh));
    }
}
}  // namespace

// Sorts a record into one of four stores: a pet with stars goes to the grown pets, one without to
// the eggs, and the rest to segments or stones by type. A count of 0 is taken as 1, and this is
// written to the caller's record.
bool DragMap::putInStore(std::shared_ptr<MapItem> record) {
    if (!record) return false;
    if (record->count == 0) record->count = 1;
    if (auto pet = std::dynamic_pointer_cast<PetVo>(record)) {
        if (pet->currStar > 0) {
            // A pet with stars below the minimum level is refused before a store is touched: the
            // player sees a warning and the caller gets false.
            if (pet->petLvl() < StoreStarPetMinLevel) {
                App::log().error(kLog, "物品入库异常");
                view::panel::alert::useAlert::UIWarnMsgPopup::show(kStarPetTooLow);
                return false;
            }
            // Grown pets stack by adultIndex() instead of species id. If the key is new, the
            // caller's record itself becomes the stack, so later changes to it change the store.
            auto& adults = storeAdultpetsObj();
            const std::string key = pet->adultIndex();
            if (auto it = adults.find(key); it != adults.end())
                it->second->count = Saturating::add(it->second->count, pet->count);
            else
                adults.emplace(key, pet);
            return true;
        }
        auto& stacks = storeZumbraEggs();
        // The first egg of a species is stored as the record passed in; for later ones only the
        // count is added.
        addToStacks<PetVo>(stacks, *pet, [&] { return pet; });
        if (VoServices::tryNewManual) VoServices::tryNewManual(pet->id, "0");
        return true;
    }
    stackPut(record);
    // The result says whether the record is a segment or a stone; other types are not stored and
    // give false.
    return std::dynamic_pointer_cast<SegmentVo>(record) || std::dynamic_pointer_cast<StoneVo>(record);
}

// A new stack is a record fetched from the catalog by id, so the caller's record does not enter
// the list; only its count is carried over.
void DragMap::stackPut(const std::shared_ptr<MapItem>& record) {
    if (std::dynamic_pointer_cast<SegmentVo>(record))
        addToStacks<SegmentVo>(storeItems(), *record,
                               [&] { return proxy::SegmentProxy::getInstance().getSegmentById(record->id); });
    else if (std::dynamic_pointer_cast<StoneVo>(record))
        addToStacks<StoneVo>(storeStones(), *record,
                             [&] { return proxy::StoneProxy::getInstance().getStoneById(record->id); });
}

namespace {
// Stacks that reach zero or less are left out of the rebuilt list. With a single stack of 3,
// taking 3 removes it and returns true; taking 5 logs the shortage, also removes it and returns
// false. An id with no stack returns true, so check storeCount() first where that matters.
template <class R>
bool takeFromStacks(std::vector<std::shared_ptr<R>>& stacks, const std::string& itemId, std::int32_t amount) {
    bool enough = true;
    std::vector<std::shared_ptr<R>> kept;
    for (const auto& s : stacks) {
        if (s->id != itemId) {
            kept.push_back(s);
            continue;
        }
        if (s->count < amount) {
            enough = false;
            App::log().error(kLog, "仓库消耗物品异常，id:" + itemId + "当前数量:" + std::to_string(s->count) +
                                       "移除数量:" + std::to_string(amount));
        }
        s->count = Saturating::sub(s->count, amount);
        if (s->count > 0) kept.push_back(s);
    }
    stacks = std::move(kept);
    return enough;
}

// Adds up all records of the id, since time stones are stored one by one, and stops at the integer
// limit instead of wrapping.
template <class R>
std::int32_t countIn(const std::vector<std::shared_ptr<R>>& stacks, const std::string& itemId) {
    std::int32_t n = 0;
    for (const auto& s : stacks)
        if (s->id == itemId) n = Saturating::add(n, s->count);
    return n;
}
}  // namespace

// The kind picks the store, and the record supplies only its id, or adultIndex() for grown pets.
// An unknown kind, or a record that is not a pet for StoreAdultPet, returns false and changes
// nothing.
bool DragMap::removeFromStore(std::int32_t kind, const MapItem& record, std::int32_t count) {
    const std::string itemId = record.id;  // the record may be a stack that goes
    switch (kind) {
        case StoreEgg:
            return takeFromStacks(storeZumbraEggs(), itemId, count);
        case StoreSegment:
            return takeFromStacks(storeItems(), itemId, count);
        case StoreStone:
            return takeFromStacks(storeStones(), itemId, count);
        case StoreAdultPet: {
            const auto* pet = dynamic_cast<const PetVo*>(&record);
            if (!pet) return false;
            auto& adults = storeAdultpetsObj();
            const std::string key = pet->adultIndex();
            bool enough = true;
            if (auto it = adults.find(key); it != adults.end()) {
                if (it->second->count < count) {
                    enough = false;
                    App::log().error(kLog, "仓库消耗物品异常，id:" + key +
                                               "当前数量:" + std::to_string(it->second->count) +
                                               "移除数量:" + std::to_string(count));
                }
                it->second->count = Saturating::sub(it->second->count, count);
            } else {
                enough = false;
                App::log().error(kLog, "仓库不存在神兽，id:" + key);
            }
            // Emptied entries are erased only after the count has been lowered and the shortage
            // logged; until then the iterator above must stay valid.
            std::erase_if(adults, [](const auto& e) { return e.second->count <= 0; });
            return enough;
        }
        default:
            return false;
    }
}

// Uses the same keys as removeFromStore(), so a count read here describes what a take would find.
// Missing goods, unknown kinds and records of the wrong type count as 0.
std::int32_t DragMap::storeCount(std::int32_t kind, const MapItem& record) {
    switch (kind) {
        case StoreEgg:
            return countIn(storeZumbraEggs(), record.id);
        case StoreSegment:
            return countIn(storeItems(), record.id);
        case StoreStone:
            return countIn(storeStones(), record.id);
        case StoreAdultPet: {
            const auto* pet = dynamic_cast<const PetVo*>(&record);
            if (!pet) return 0;
            auto& adults = storeAdultpetsObj();
            auto it = adults.find(pet->adultIndex());
            return it == adults.end() ? 0 : it->second->count;
        }
        default:
            return 0;
    }
}

bool DragMap::useFromStore(std::int32_t kind, std::shared_ptr<MapItem> record, std::int32_t count,
                           const std::function<bool()>& place) {
    // Checks the stock before taking, so a shortage changes nothing and `place` is not called.
    if (!record || count <= 0 || storeCount(kind, *record) < count) return false;
    // The stack record itself may be what is placed: put back a copy of it, not the record.
    auto back = record->copy();
    // The goods leave the store before `place` runs, so it sees the lowered count: using 2 of 5
    // shows 3 meanwhile. If it returns false, or is empty, the 2 go back and the count is 5 again.
    removeFromStore(kind, *record, count);
    if (place && place()) return true;
    returnToStore(kind, back, count);
    return false;
}

// Undoes a take without the level check, warning and manual notice of putInStore(), because the
// goods were in the store already.
void DragMap::returnToStore(std::int32_t kind, const std::shared_ptr<MapItem>& record, std::int32_t count) {
    if (!record || count <= 0) return;
    auto back = record->copy();  // never the caller's record: it may stand on the map
    // The copy carries the whole stack's count, so it is set to the amount going back; otherwise
    // returning 2 from a stack of 5 could add 5.
    back->count = count;
    // If the take emptied the entry, its key is gone, and the copy becomes the new entry.
    if (kind == StoreAdultPet) {
        auto pet = std::dynamic_pointer_cast<PetVo>(back);
        if (!pet) return;
        auto& adults = storeAdultpetsObj();
        if (auto it = adults.find(pet->adultIndex()); it != adults.end())
            it->second->count = Saturating::add(it->second->count, count);
        else
            adults.emplace(pet->adultIndex(), pet);
    } else if (kind == StoreEgg) {
        auto pet = std::dynamic_pointer_cast<PetVo>(back);
        if (pet) addToStacks<PetVo>(storeZumbraEggs(), *pet, [&] { return pet; });
    } else {
        // Segments and stones need no kind here: stackPut() picks the store from the record's
        // type.
        stackPut(back);
    }
}

// ---- Parcels ----

DragMap::List<Model_Mapshado>& DragMap::expansionsArr() {
    // Unlike the other lists, an empty one counts as not yet built, so `expansions` is read again
    // on each call until it yields a parcel.
    if (!expansionsArr_) expansionsArr_ = std::make_unique<List<Model_Mapshado>>();
    if (!expansionsArr_->empty()) return *expansionsArr_;
    const auto& catalog = proxy::BuildProxy::getInstance();
    // Three levels are walked: map, island, parcel number. Map 1 with island 2 and parcels 3 and 4
    // asks the catalog for (1, 2, 3) and (1, 2, 4); a parcel it does not know is skipped.
    for (const Value& map : entriesOf(expansions)) {
        if (!map.isObject()) continue;
        const std::int32_t mapId = ConfigText::toInt(map["mapid"]);
        for (const Value& island : entriesOf(map["island"])) {
            if (!island.isObject()) continue;
            const std::int32_t islandId = ConfigText::toInt(island["islandid"]);
            for (const Value& parcel : entriesOf(island["shandow"]))
                if (auto s = catalog.getShandowById(mapId, islandId, ConfigText::toInt(parcel)))
                    expansionsArr_->push_back(std::move(s));
        }
    }
    return *expansionsArr_;
}

// Only the island id is compared, not the map id, so parcels of different maps with the same
// island number come back together. The list is a new one, but its records are shared with
// expansionsArr().
DragMap::List<Model_Mapshado> DragMap::getShandowsByIslandId(std::int32_t islandId) {
    List<Model_Mapshado> out;
    for (const auto& s : expansionsArr())
        if (s->islandId == islandId) out.push_back(s);
    return out;
}

}  // namespace me::model::vo::map
