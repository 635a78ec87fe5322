/*
 * Makes the layer once, when first asked for, and shares it after that.
 */
#include "osvan/core/structure/UILoaderStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UILoaderStruct>& UILoaderStruct::instance() {
    static const std::shared_ptr<UILoaderStruct> layer = std::make_shared<UILoaderStruct>();
    return layer;
}

}  // namespace osvan::core::structure
