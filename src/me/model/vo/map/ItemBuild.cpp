/*
 * Describes one building as a record, most of whose figures are kept as text and worked out when
 * asked for. fields() ties the record's field names to members. Prices are parsed from small JSON
 * texts at each call, while the properties text goes through a per-thread store shared by
 * buildings with the same text. The remaining methods derive gold figures, picture addresses and
 * pet lists from those members. copy() yields a building whose containers can be changed without
 * touching the source.
 */
#include "me/model/vo/map/ItemBuild.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "URI.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/VoServices.h"
#include "platform/data/Json.h"

namespace me::model::vo::map {

using platform::data::FieldType;
using platform::data::RecordFields;
using platform::data::Value;

// The table is built once, at the first call, and the same one serves every building. Base fields
// go in first, then this class's own, grouped by member type because each loop can hold only one
// kind of member pointer. A new member takes part only once it is listed here under its field
// name.
const RecordFields<ItemBuild>& ItemBuild::fields() {
    static const auto t = [] {
        RecordFields<ItemBuild> f;
        addBaseFields(f);
        using B = ItemBuild;
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::string B::*>>{
                 {"index", &B::index},
                 {"tid", &B::tid},
                 {"build_time", &B::build_time},
                 {"groupType", &B::groupType},
                 {"categoryId", &B::categoryId},
                 {"subcategoryId", &B::subcategoryId},
                 {"type", &B::type},
                 {"elemType", &B::elemType},
                 {"exp", &B::exp},
                 {"cost", &B::cost},
                 {"sellPrice", &B::sellPrice},
                 {"minLevel", &B::minLevel},
                 {"displayOrder", &B::displayOrder},
                 {"boost_modifier", &B::boost_modifier},
                 {"giftLevel", &B::giftLevel},
                 {"giftable", &B::giftable},
                 {"building_limit_same_id", &B::building_limit_same_id},
                 {"in_store", &B::in_store},
                 {"width", &B::width},
                 {"height", &B::height},
                 {"new_item", &B::new_item},
                 {"img_name", &B::img_name},
                 {"activation", &B::activation},
                 {"upgrades_to", &B::upgrades_to},
                 {"collect_type", &B::collect_type},
                 {"collect", &B::collect},
                 {"help", &B::help},
                 {"updateDes", &B::updateDes},
                 {"upgradeEffect", &B::upgradeEffect},
                 {"upgradeEffect2", &B::upgradeEffect2},
                 {"properties", &B::properties},
                 {"version", &B::version},
                 {"mapId", &B::mapId},
                 {"plantId", &B::plantId},
                 {"markettype", &B::markettype},
                 {"islandId", &B::islandId}})
            f.add(name, member);
        for (auto [name, member] :
             std::initializer_list<std::pair<const char*, std::int32_t B::*>>{{"bx", &B::bx},
                                                                              {"by", &B::by},
                                                                              {"basicGold", &B::basicGold},
                                                                              {"basicTime", &B::basicTime},
                                                                              {"breedtime", &B::breedtime},
                                                                              {"ison", &B::ison},
                                                                              {"scores", &B::scores}})
            f.add(name, member);
        for (auto [name, member] :
             std::initializer_list<std::pair<const char*, double B::*>>{{"plantts", &B::plantts},
                                                                        {"ts", &B::ts},
                                                                        {"breedstart", &B::breedstart},
                                                                        {"markettime", &B::markettime},
                                                                        {"outdate", &B::outdate},
                                                                        {"closeTime", &B::closeTime}})
            f.add(name, member);
        for (auto [name, member] : std::initializer_list<std::pair<const char*, bool B::*>>{
                 {"itemimm", &B::itemimm}, {"itemevy", &B::itemevy}, {"goon", &B::goon}})
            f.add(name, member);
        // An array field added here also needs its clone() in detachShared(), or a copied building
        // would go on sharing the array with its source.
        f.add("friendarr", &B::friendarr, FieldType::Array);
        f.add("plantyuanArr", &B::plantyuanArr, FieldType::Array);
        f.add("liansuoArr", &B::liansuoArr, FieldType::Array);
        return f;
    }();
    return t;
}

// The text is a JSON object with one entry per currency: a cost of {"g": 500, "c": 3} gives 500
// from getGold() and 3 from getGem(). Nothing is kept between calls, so a changed cost shows at
// the next read.
std::int32_t ItemBuild::priceOf(const std::string& json, const char* key) const {
    return ConfigText::intOf(ConfigText::object(json, "ItemBuild " + id), key);
}

std::int32_t ItemBuild::getGold() const {
    return priceOf(cost, "g");
}
std::int32_t ItemBuild::getGem() const {
    return priceOf(cost, "c");
}
std::int32_t ItemBuild::getHonor() const {
    return priceOf(cost, "h");
}
std::int32_t ItemBuild::getSellPrice() const {
    return priceOf(sellPrice, "g");
}

namespace {
// Parsed property texts by their text: buildings of one kind share theirs, and a fill reads several
// properties of every building. A record whose text changes finds its new text's entry. Only
// well-formed texts are kept, so that a bad one is reported at every read, as before.
const Value* parsedProperties(const std::string& text) {
    // One store per thread, so no lock is needed. A returned pointer must stay on its thread and
    // be used at once: it holds through later inserts, since unordered_map does not move its
    // elements, but not through the clear() below.
    thread_local std::unordered_map<std::string, Value> parsed;
    if (text.empty()) return nullptr;
    if (auto it = parsed.find(text); it != parsed.end()) return &it->second;
    Value v;
    try {
        v = platform::data::Json::parse(text);
    } catch (const std::exception&) {
        // Null sends the caller to ConfigText::object() with the same text.
        return nullptr;
    }
    // Text that parses but is no object, such as [1, 2], is turned away too, because the readers
    // look values up by key.
    if (!v.isObject()) return nullptr;
    // A few hundred kinds in the catalog; texts made up at run time must not pile up.
    if (parsed.size() >= 4096) parsed.clear();
    // Inserted after any clearing, so the entry just made is never the one thrown away.
    return &parsed.emplace(text, std::move(v)).first->second;
}

// Calls read with the building's parsed properties, without a copy of them.
template <class Read>
auto readProperties(const ItemBuild& b, Read read) {
    // read gets a reference into the shared store. It has to return a value of its own, not a
    // reference into the object, must not change the object, and should not parse other properties
    // while it still uses it.
    if (const Value* kept = parsedProperties(b.properties)) return read(*kept);
    return read(ConfigText::object(b.properties, "ItemBuild " + b.id));
}
}  // namespace

// The kept object is shared by every reader: each caller gets a copy of its own to change.
Value ItemBuild::propExt() const {
    if (const Value* kept = parsedProperties(properties)) return kept->clone();
    return ConfigText::object(properties, "ItemBuild " + id);
}

// Goes through the shared store, so reading several properties of one building parses its text
// once: with {"capacity": 10}, buildSpace() gives 10.
std::int32_t ItemBuild::intProperty(const char* key) const {
    return readProperties(*this, [key](const Value& p) { return ConfigText::intOf(p, key); });
}

std::int32_t ItemBuild::multiCollectable() const {
    return intProperty("multiCollectable");
}
std::int32_t ItemBuild::buildSpace() const {
    return intProperty("capacity");
}
std::int32_t ItemBuild::petMaxLvl() const {
    return intProperty("max_dragon_level");
}
std::int32_t ItemBuild::petCategory() const {
    return intProperty("BreedCategory");
}
std::int32_t ItemBuild::awakePetCategory() const {
    return intProperty("CategoryNum");
}
std::int32_t ItemBuild::durability() const {
    return intProperty("durability");
}
std::int32_t ItemBuild::XiuFuNum() const {
    return intProperty("XiuFuNum");
}
std::int32_t ItemBuild::unlockNum() const {
    return intProperty("unlockNum");
}
std::int32_t ItemBuild::zhongzhi_plus() const {
    return intProperty("zhongzhi_plus");
}
// Returned as a double, since intProperty() would hand back a whole number only.
double ItemBuild::bonus() const {
    return readProperties(*this, [](const Value& p) { return ConfigText::numberOf(p, "bonus"); });
}
double ItemBuild::CostGold() const {
    return readProperties(*this, [](const Value& p) { return ConfigText::numberOf(p, "CostGold"); });
}

std::string ItemBuild::Attribute() const {
    return readProperties(*this, [](const Value& p) {
        // Checked first, so that a building without the key gives an empty string and not the text
        // form of a missing value.
        return p.has("peiyuchitype") ? p.get("peiyuchitype").toString() : std::string();
    });
}

// The cap rises by the home's goldOutput in percent and is rounded half up: 1005 with an output of
// 10 is 1105.5, which becomes 1106. HabitatBuild takes its limit from here when it is built, so a
// later change of home level does not reach a habitat already running.
double ItemBuild::getMaxGold() const {
    const double maxGold =
        readProperties(*this, [](const Value& p) { return ConfigText::numberOf(p, "max_gold"); });
    // The hook may be unset, in which case a default HomeLevel stands in.
    const VoServices::HomeLevel home =
        VoServices::homeLevel ? VoServices::homeLevel() : VoServices::HomeLevel{};
    // Level 0 means no bonus applies, and the configured figure is returned without rounding.
    if (home.level == 0) return maxGold;
    return std::floor(maxGold + maxGold * home.goldOutput / 100 + 0.5);
}

bool ItemBuild::isInteractBuild() const {
    return id == constant::ItemIdConst::Market || id == constant::ItemIdConst::Beer;
}

// Joins the indexes of idle pets with underscores. For pets 11, 12 and 13 with 12 at work the
// result is "11_13", and with except "11" it is "13". An empty except leaves nobody out.
std::string ItemBuild::petIndexListStr(const std::string& except) const {
    std::string out;
    if (!petVoArr) return out;
    for (const auto& pet : *petVoArr) {
        if (!pet || pet->work_id != 0 || (!except.empty() && pet->index == except)) continue;
        if (!out.empty()) out += "_";
        out += pet->index;
    }
    return out;
}

bool ItemBuild::isRemoveable() const {
    return intProperty("bulldozable") != 0;
}

// Gold per minute from the pets in the record; HabitatBuild divides it by 60 to credit the time
// before the view was built. Pets with a work_id count here, unlike in petIndexListStr().
std::int32_t ItemBuild::goldRate() const {
    if (groupType != constant::GroupTypeConst::Habitat || !petVoArr) return 0;
    // Summed in 64 bits and then held to the 32-bit range: two pets of 1,500,000,000 give
    // 2,147,483,647 and not a wrapped negative number.
    std::int64_t sum = 0;
    for (const auto& pet : *petVoArr)
        if (pet) sum += pet->getCurCoin();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::string ItemBuild::vesPicUrl() const {
    return URI::buildPicUrl() + img_name + ".png";
}
std::string ItemBuild::swfUrl() const {
    return URI::buildVqxUrl() + img_name + URI::animationExtension;
}
std::string ItemBuild::picUrl() const {
    std::string url;
    // Room for the base address and the name up front, so that appending seldom has to allocate
    // again.
    url.reserve(96 + img_name.size());
    appendPicUrl(url);
    return url;
}
// Adds to the end of out without clearing it, so a caller can reuse one buffer or put a prefix in
// front. picUrl() goes through here, which keeps both forms the same.
void ItemBuild::appendPicUrl(std::string& out) const {
    URI::appendBuildVqxUrl(out);
    out += img_name;
    out += ".png";
}
// One fixed picture for every building; img_name plays no part.
std::string ItemBuild::movUrl() const {
    return URI::buildVqxUrl() + "120302_habitat_w_1" + ".png";
}

// Habitats are told by categoryId here but by groupType in goldRate(), so a habitat's record needs
// both set to match.
bool ItemBuild::checkIsPutDragonBuild() const {
    return categoryId == constant::CategoryIdConst::Habitat ||
           subcategoryId == constant::SubCategoryIdConst::Park;
}

// The copy constructor alone would leave arrays and pet list shared with the source, hence the
// detaching before the copy is handed out.
std::shared_ptr<MapItem> ItemBuild::copy() const {
    auto b = std::make_shared<ItemBuild>(*this);
    b->detachShared();
    return b;
}

void ItemBuild::detachShared() {
    friendarr = friendarr.clone();
    plantyuanArr = plantyuanArr.clone();
    liansuoArr = liansuoArr.clone();
    // The list is new but the pets in it are the same objects: adding a pet to the copy leaves the
    // source alone, while changing a pet shows in both. A null list stays null.
    if (petVoArr) petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(*petVoArr);
}

// Taken from width alone; height has no say in it.
std::int32_t ItemBuild::footprint() const {
    return ConfigText::toInt(width);
}

}  // namespace me::model::vo::map
