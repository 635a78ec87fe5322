/*
 * Returns the same layer to all callers of instance(), constructing it at the first call.
 */
#include "osvan/core/structure/UIInitLoaderStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UIInitLoaderStruct>& UIInitLoaderStruct::instance() {
    static const std::shared_ptr<UIInitLoaderStruct> layer = std::make_shared<UIInitLoaderStruct>();
    return layer;
}

}  // namespace osvan::core::structure
