#pragma once
// A layer of the layer tree (see LayerManager), made at its first use.

#include <memory>

#include "osvan/core/structure/StructBase.h"

namespace osvan::core::structure {

class UIPanelStruct : public StructBase {
  public:
    static const std::shared_ptr<UIPanelStruct>& instance();
};

}  // namespace osvan::core::structure
