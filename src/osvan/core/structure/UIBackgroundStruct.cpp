/*
 * The first instance() call makes the layer; later calls return a reference to the same pointer.
 */
#include "osvan/core/structure/UIBackgroundStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UIBackgroundStruct>& UIBackgroundStruct::instance() {
    static const std::shared_ptr<UIBackgroundStruct> layer = std::make_shared<UIBackgroundStruct>();
    return layer;
}

}  // namespace osvan::core::structure
