/*
 * Gives access to one layer object, created by whichever call to instance() comes first.
 */
#include "osvan/core/structure/UINotificationStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UINotificationStruct>& UINotificationStruct::instance() {
    static const std::shared_ptr<UINotificationStruct> layer = std::make_shared<UINotificationStruct>();
    return layer;
}

}  // namespace osvan::core::structure
