/*
 * Ties two table names to their record classes and offers typed lookups and sorted lists over
 * them. The constructor registers the classes, which has to come before init() gets a table.
 * Single lookups go through the joined key, while the list methods walk the whole unordered map
 * and sort pointers to the shared records at each call.
 */
#include "me/module/fight/config/GeneralConfigBase.h"

#include <algorithm>

namespace me::module::fight::config {

GeneralConfigBase::GeneralConfigBase() {
    registerClass<MapExpansionConfig>("mapExpansion");
    registerClass<InheritedCostConfig>("inheritedCost");
}

std::shared_ptr<const MapExpansionConfig> GeneralConfigBase::getMapExpansionConfig(
    std::int32_t islandId, std::int32_t serialNum) const {
    // The order of the parts matters: island 2 and number 5 look up "2_5".
    return getConfig<MapExpansionConfig>("mapExpansion", islandId, serialNum);
}

std::vector<std::shared_ptr<const MapExpansionConfig>> GeneralConfigBase::getMapExpansionConfigAll() const {
    std::vector<std::shared_ptr<const MapExpansionConfig>> out;
    // A table not yet loaded gives an empty list, and the cast leaves out records of another
    // class.
    for (const auto& [key, record] : getBase("mapExpansion"))
        if (auto m = std::dynamic_pointer_cast<const MapExpansionConfig>(record)) out.push_back(m);
    // The map has no dependable order, hence the sort. Island 1 number 9 comes before island 2
    // number 1; the number decides only within one island.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->islandId != b->islandId ? a->islandId < b->islandId : a->serialNum < b->serialNum;
    });
    return out;
}

std::shared_ptr<const InheritedCostConfig> GeneralConfigBase::getInheritedCostConfig(
    std::int32_t quality) const {
    return getConfig<InheritedCostConfig>("inheritedCost", quality);
}

std::vector<std::shared_ptr<const InheritedCostConfig>> GeneralConfigBase::getInheritedCostConfigAll() const {
    std::vector<std::shared_ptr<const InheritedCostConfig>> out;
    for (const auto& [key, record] : getBase("inheritedCost"))
        if (auto c = std::dynamic_pointer_cast<const InheritedCostConfig>(record)) out.push_back(c);
    // Rows of equal quality may come out in either order, as std::sort is not stable.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->quality < b->quality; });
    return out;
}

}  // namespace me::module::fight::config
