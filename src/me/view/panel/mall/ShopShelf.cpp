/*
 * Picks the catalog entries that belong on one shelf of the mall and puts them in display order.
 * Each entry passes the shelf test, then the element filter of pet or resource shelves, and is
 * reduced to two sortable numbers. After the sort the catalog place stored in the second number
 * leads back to the entry, so the result shares its entries with the catalog.
 */
#include "me/view/panel/mall/ShopShelf.h"

#include <algorithm>
#include <cstdlib>

#include "me/constant/ConstMainTypeShop.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"

namespace me::view::panel::mall {

using me::constant::ConstMainTypeShop;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;

namespace {
// "c", "r" and "i" filter nothing here and keep even an entry whose first content is no pet. Any
// other letter needs a pet that has it among its elements.
bool keepPet(const std::string& element, const std::shared_ptr<me::model::vo::map::MapItem>& first) {
    if (element == ShopShelf::kNoFilter || element == "c" || element == "r" || element == "i") return true;
    const auto* pet = dynamic_cast<const PetVo*>(first.get());
    if (!pet) return false;
    const auto& letters = pet->elementArr();
    return std::find(letters.begin(), letters.end(), element) != letters.end();
}

// Compares the first content's id: "g" keeps id 1, "c" id 2, "f" id 3. Another letter, or an entry
// without contents, is refused.
bool keepResource(const std::string& element, const std::shared_ptr<me::model::vo::map::MapItem>& first) {
    if (element == ShopShelf::kNoFilter) return true;
    const char* id = element == "g" ? "1" : element == "c" ? "2" : element == "f" ? "3" : nullptr;
    return id && first && first->id == id;
}

// The order as two numbers: showIndex, then for pets the level and the length of the element
// text; then the pet's id and the place in the catalog (its low 32 bits), which picks the entry
// after the sort: the rows hold no shared entries to count while they move.
struct Row {
    std::int64_t first, second;
};
}  // namespace

ShopShelf::Items ShopShelf::select(std::int32_t mainType, const std::string& element) {
    return select(me::model::proxy::BuildProxy::getInstance().aloneItems(), mainType, element);
}

ShopShelf::Items ShopShelf::select(const Items& catalog, std::int32_t mainType, const std::string& element) {
    if (mainType == ConstMainTypeShop::Pay) return {};
    const std::string shelf = std::to_string(mainType);
    const bool petShelf = mainType == ConstMainTypeShop::PetEgg;
    const bool resourceShelf =
        mainType == ConstMainTypeShop::Treasure || mainType == ConstMainTypeShop::ActivityItem;
    std::vector<Row> rows;
    rows.reserve(catalog.size());
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const auto& item = catalog[i];
        // shopFist is text, so "3" matches main type 3 but "03" does not.
        if (!item || item->getType != "1" || item->onShelf != "1" || item->shopFist != shelf) continue;
        const bool filtered = (petShelf || resourceShelf) && element != kNoFilter;
        std::shared_ptr<me::model::vo::map::MapItem> first;
        // The contents are read only where an order or a filter needs them.
        if (petShelf || filtered) {
            const auto items = item->getItems();
            if (!items.empty()) first = items[0];
        }
        if (filtered && petShelf && !keepPet(element, first)) continue;
        if (filtered && resourceShelf && !keepResource(element, first)) continue;
        std::int64_t lvl = 0, attributes = 0, petId = 0;
        // first is null or no pet for other entries; their three numbers stay 0, and showIndex and
        // then the catalog place decide.
        if (const auto* pet = dynamic_cast<const PetVo*>(first.get())) {
            lvl = std::clamp<std::int64_t>(ConfigText::toInt(pet->lvl), 0, 0xFFFFFF);
            attributes = std::min<std::int64_t>(static_cast<std::int64_t>(pet->attributes.size()), 0xFF);
            petId = std::clamp<std::int64_t>(std::strtoll(pet->id.c_str(), nullptr, 10), 0, 0xFFFFFFF);
        }
        // The clamps keep level and length below 2^32, so they never outweigh showIndex: index 2,
        // level 5, length 3 give 2 * 2^32 + 1280 + 3. Multiplying instead of shifting also keeps a
        // negative showIndex in order.
        rows.push_back(
            {static_cast<std::int64_t>(item->showIndex) * (std::int64_t(1) << 32) + (lvl << 8) + attributes,
             (petId << 32) + static_cast<std::int64_t>(i)});
    }
    // The catalog place makes every second number different, so no two rows tie and the unstable
    // sort always gives the same order.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    Items out;
    out.reserve(rows.size());
    // The mask cuts off the pet's id: id 12 at place 7 is 12 * 2^32 + 7, and 7 remains.
    for (const auto& r : rows)
        out.push_back(catalog[static_cast<std::size_t>(r.second & 0xFFFFFFFF)]);
    return out;
}

}  // namespace me::view::panel::mall
