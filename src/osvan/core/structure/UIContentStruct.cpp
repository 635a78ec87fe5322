/*
 * Provides one shared layer, which does not exist until instance() is first called.
 */
#include "osvan/core/structure/UIContentStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UIContentStruct>& UIContentStruct::instance() {
    static const std::shared_ptr<UIContentStruct> layer = std::make_shared<UIContentStruct>();
    return layer;
}

}  // namespace osvan::core::structure
