#pragma once
// A layer of the layer tree (see LayerManager), made at its first use.

#include <memory>

#include "osvan/core/structure/StructBase.h"

namespace osvan::core::structure {

class UINotificationStruct : public StructBase {
  public:
    static const std::shared_ptr<UINotificationStruct>& instance();
};

}  // namespace osvan::core::structure
