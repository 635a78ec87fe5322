/*
 * Creates the layer on the first instance() call and gives every caller that same object.
 */
#include "osvan/core/structure/ContainerOfEffect.h"

namespace osvan::core::structure {

const std::shared_ptr<ContainerOfEffect>& ContainerOfEffect::instance() {
    static const std::shared_ptr<ContainerOfEffect> layer = std::make_shared<ContainerOfEffect>();
    return layer;
}

}  // namespace osvan::core::structure
