/*
 * Turns a catalog row of mostly text fields into usable contents, prices and a picture address.
 * contents() decodes the content and properties texts on first use and keeps the result in
 * contents_, which getItems, getItemsListStr, hasPet and hasBuild read, so those texts must be
 * final before the first such call. Prices are parsed from prize and cost anew at each call, and
 * payType and costPrice pick the same one currency from them.
 */
#include "me/model/vo/map/Model_Gameitem.h"

#include "platform/data/Json.h"

#include <utility>

#include "URI.h"
#include "me/constant/ResTypeConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::model::vo::map {

using constant::ConstPayType;
using platform::data::RecordFields;
using platform::data::Value;

const RecordFields<Model_Gameitem>& Model_Gameitem::fields() {
    static const auto t = [] {
        using G = Model_Gameitem;
        RecordFields<G> f;
        // These members share one type, pointer to a std::string member, so a loop can add them;
        // the int32 members follow separately. A field left out of both places is not in the
        // table.
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::string G::*>>{
                 {"tid", &G::tid},
                 {"id", &G::id},
                 {"name", &G::name},
                 {"type", &G::type},
                 {"shopFist", &G::shopFist},
                 {"shopSecond", &G::shopSecond},
                 {"content", &G::content},
                 {"getType", &G::getType},
                 {"prize", &G::prize},
                 {"cost", &G::cost},
                 {"discount", &G::discount},
                 {"disBtime", &G::disBtime},
                 {"disEtime", &G::disEtime},
                 {"disNum", &G::disNum},
                 {"onShelf", &G::onShelf},
                 {"properties", &G::properties},
                 {"itemImg", &G::itemImg},
                 {"isNew", &G::isNew},
                 {"itemdescribe", &G::itemdescribe},
                 {"version", &G::version}})
            f.add(name, member);
        f.add("showIndex", &G::showIndex).add("limitedNum", &G::limitedNum).add("purchase", &G::purchase);
        return f;
    }();
    return t;
}

const Model_Gameitem::Contents& Model_Gameitem::contents() const {
    if (contents_) return *contents_;
    auto built = std::make_shared<Contents>();
    auto& catalog = proxy::BuildProxy::getInstance();
    const Value decoded = ConfigText::object(content, "Model_Gameitem " + id);
    // A content of {"1":500} gives one gold item with a count of 500. The fixed resource table is
    // asked first, and only other ids go to the catalog.
    for (const auto& [key, value] : decoded.asObject().members()) {
        const std::int32_t count = ConfigText::toInt(value);
        std::shared_ptr<MapItem> item = MapItem::resource(key.str(), count);
        if (!item) {
            item = catalog.getMapItemById(key);
            // A content id the catalog cannot resolve stays a plain item, so its count still shows.
            if (!item) item = std::make_shared<MapItem>(key, count, "");
            item->count = count;
            if (dynamic_cast<PetVo*>(item.get())) built->hasPet = true;
            if (dynamic_cast<ItemBuild*>(item.get())) built->hasBuild = true;
        }
        built->items.push_back(std::move(item));
    }
    // Adult pets carry a star and a level besides their count, so they are listed in the
    // properties text. An entry that is no object, or whose type gives no pet, is dropped without
    // failing the item.
    const Value adult = extraProperties().get("adultpets");
    if (adult.isArray()) {
        for (const auto& entry : adult.asArray()) {
            if (!entry.isObject()) continue;
            auto pet = std::dynamic_pointer_cast<PetVo>(catalog.getMapItemById(entry.get("type").toString()));
            if (!pet) continue;
            pet->currStar = ConfigText::toInt(entry.get("currStar"));
            pet->setPetLvl(ConfigText::toInt(entry.get("level")));
            pet->count = ConfigText::toInt(entry.get("count"));
            built->items.push_back(std::move(pet));
        }
    }
    // Stored only when complete; copies of this record made afterwards share the same list.
    contents_ = std::move(built);
    return *contents_;
}

std::shared_ptr<Model_Gameitem> Model_Gameitem::timesContent(std::int32_t n) const {
    auto out = std::make_shared<Model_Gameitem>(*this);
    // The copy arrives with the pointer to any list already built from the unscaled text; kept, it
    // would hide the new content set below. With n = 5, {"3":20} becomes {"3":100}.
    out->contents_.reset();
    const Value decoded = ConfigText::object(content, "Model_Gameitem " + id);
    Value scaled = Value::object();
    for (const auto& [key, value] : decoded.asObject().members())
        scaled[key.str()] = static_cast<double>(ConfigText::toInt(value)) * n;
    out->content = platform::data::Json::stringify(scaled);
    return out;
}

std::vector<std::shared_ptr<MapItem>> Model_Gameitem::getItems() const {
    std::vector<std::shared_ptr<MapItem>> out;
    for (const auto& item : contents().items)
        out.push_back(item->copy());
    return out;
}

Value Model_Gameitem::extraProperties() const {
    return ConfigText::object(properties, "Model_Gameitem " + id);
}

std::string Model_Gameitem::getItemsListStr(bool exceptCoin, const std::string& spliter) const {
    std::string out;
    bool first = true;
    for (const auto& item : contents().items) {
        // Drops every id in 1..100, not just gold. The separator depends on whether something was
        // already written, so a skipped first item leaves no leading one.
        if (exceptCoin && item->isRes()) continue;
        if (!first) out += spliter;
        first = false;
        out += item->name + "*" + std::to_string(item->count);
    }
    return out;
}

bool Model_Gameitem::isBelongEle(const std::string& tab) const {
    // Whole entries are compared, so the tab "1" does not match an entry "12".
    for (const auto& entry : ConfigText::split(shopSecond))
        if (entry == tab) return true;
    return false;
}

std::int32_t Model_Gameitem::prizeOf(const char* key) const {
    return ConfigText::intOf(ConfigText::object(prize, "Model_Gameitem " + id), key);
}
std::int32_t Model_Gameitem::getGold() const {
    return prizeOf("g");
}
std::int32_t Model_Gameitem::getRMB() const {
    return prizeOf("rmb");
}
std::int32_t Model_Gameitem::getGem() const {
    return prizeOf("c");
}
std::int32_t Model_Gameitem::getHornor() const {
    return prizeOf("h");
}
std::int32_t Model_Gameitem::getKixc() const {
    return ConfigText::toInt(cost);
}

// The first non-zero price wins, in this order. A prize of {"c":5,"g":100} with a cost of 0 gives
// Gem.
ConstPayType Model_Gameitem::payType() const {
    if (getKixc() != 0) return ConstPayType::Kixc;
    if (getGem() != 0) return ConstPayType::Gem;
    if (getHornor() != 0) return ConstPayType::Hornor;
    if (getGold() != 0) return ConstPayType::Gold;
    if (getRMB() != 0) return ConstPayType::RMB;
    return ConstPayType::Invalid;
}

std::int32_t Model_Gameitem::costPrice() const {
    // Same order as payType, so the amount belongs to the currency named there: 5 for that
    // example. Change both together.
    for (std::int32_t v : {getKixc(), getGem(), getHornor(), getGold(), getRMB()})
        if (v != 0) return v;
    return 0;
}

std::string Model_Gameitem::picUrl() const {
    return URI::picUrl() + itemImg + ".png";
}

std::string Model_Gameitem::payTypeStr() const {
    switch (payType()) {
        case ConstPayType::Kixc:
            return constant::ResTypeConst::Kixc;
        case ConstPayType::Gem:
            return constant::ResTypeConst::Cash;
        default:  // honour, money and no price alike
            return constant::ResTypeConst::Gold;
    }
}

bool Model_Gameitem::hasPet() const {
    return contents().hasPet;
}
bool Model_Gameitem::hasBuild() const {
    return contents().hasBuild;
}

}  // namespace me::model::vo::map
