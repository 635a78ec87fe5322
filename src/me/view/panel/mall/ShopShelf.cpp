#include "me/view/panel/mall/ShopShelf.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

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
bool keepPet(const std::string& element, const std::shared_ptr<me::model::vo::map::MapItem>& first) {
    if (element == ShopShelf::kNoFilter || element == "c" || element == "r" || element == "i") return true;
    const auto* pet = dynamic_cast<const PetVo*>(first.get());
    if (!pet) return false;
    const auto& letters = pet->elementArr();
    return std::find(letters.begin(), letters.end(), element) != letters.end();
}

bool keepResource(const std::string& element, const std::shared_ptr<me::model::vo::map::MapItem>& first) {
    if (element == ShopShelf::kNoFilter) return true;
    const char* id = element == "g" ? "1" : element == "c" ? "2" : element == "f" ? "3" : nullptr;
    return id && first && first->id == id;
}

struct Row {
    std::int32_t showIndex, lvl;
    std::size_t attributes;
    double petId;
    std::size_t catalogAt;
    ShopShelf::Item item;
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
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const auto& item = catalog[i];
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
        Row r{item->showIndex, 0, 0, 0, i, item};
        if (const auto* pet = dynamic_cast<const PetVo*>(first.get())) {
            r.lvl = ConfigText::toInt(pet->lvl);
            r.attributes = pet->attributes.size();
            r.petId = std::strtod(pet->id.c_str(), nullptr);
        }
        rows.push_back(std::move(r));
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.showIndex, a.lvl, a.attributes, a.petId, a.catalogAt) <
               std::tie(b.showIndex, b.lvl, b.attributes, b.petId, b.catalogAt);
    });
    Items out;
    out.reserve(rows.size());
    for (auto& r : rows)
        out.push_back(std::move(r.item));
    return out;
}

}  // namespace me::view::panel::mall
