/*
 * Serves one lazily made layer through instance(), the same for every caller.
 */
#include "osvan/core/structure/UITopStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UITopStruct>& UITopStruct::instance() {
    static const std::shared_ptr<UITopStruct> layer = std::make_shared<UITopStruct>();
    return layer;
}

}  // namespace osvan::core::structure
