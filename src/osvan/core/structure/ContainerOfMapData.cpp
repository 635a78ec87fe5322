/*
 * Holds one shared layer in a function static, built when instance() is first called.
 */
#include "osvan/core/structure/ContainerOfMapData.h"

namespace osvan::core::structure {

const std::shared_ptr<ContainerOfMapData>& ContainerOfMapData::instance() {
    static const std::shared_ptr<ContainerOfMapData> layer = std::make_shared<ContainerOfMapData>();
    return layer;
}

}  // namespace osvan::core::structure
