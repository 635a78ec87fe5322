#pragma once
// The general registry: the parcel guardians ("mapExpansion") and the inheritance costs
// ("inheritedCost").

#include <cstdint>
#include <memory>
#include <vector>

#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/InheritedCostConfig.h"
#include "me/module/fight/config/MapExpansionConfig.h"

namespace me::module::fight::config {

class GeneralConfigBase : public ConfigSourceBase {
  public:
    GeneralConfigBase();
    std::shared_ptr<const MapExpansionConfig> getMapExpansionConfig(std::int32_t islandId,
                                                                    std::int32_t serialNum) const;
    // Ordered by island, then parcel.
    std::vector<std::shared_ptr<const MapExpansionConfig>> getMapExpansionConfigAll() const;

    // The cost row of a pet category; none (with the trace line) when the table lacks it.
    std::shared_ptr<const InheritedCostConfig> getInheritedCostConfig(std::int32_t quality) const;
    // Ordered by category.
    std::vector<std::shared_ptr<const InheritedCostConfig>> getInheritedCostConfigAll() const;
};

}  // namespace me::module::fight::config
