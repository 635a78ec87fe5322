#pragma once
// The general registry: the parcel guardians ("mapExpansion"). The inheritance costs' record class
// joins with its feature (`registerClass<InheritedCostConfig>("inheritedCost")`); until then that
// table is ignored.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/MapExpansionConfig.h"

namespace me::module::fight::config {

class GeneralConfigBase : public ConfigSourceBase {
  public:
    GeneralConfigBase();
    std::shared_ptr<const MapExpansionConfig> getMapExpansionConfig(std::int32_t islandId,
                                                                    std::int32_t serialNum) const;
    // Ordered by island, then parcel.
    std::vector<std::shared_ptr<const MapExpansionConfig>> getMapExpansionConfigAll() const;
};

}  // namespace me::module::fight::config
