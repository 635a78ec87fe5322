/*
 * Stores the only layer instance() returns, created the first time it is called.
 */
#include "osvan/core/structure/UIPanelStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UIPanelStruct>& UIPanelStruct::instance() {
    static const std::shared_ptr<UIPanelStruct> layer = std::make_shared<UIPanelStruct>();
    return layer;
}

}  // namespace osvan::core::structure
