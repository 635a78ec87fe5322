/*
 * Delays building the layer until instance() is first called, then returns that one each time.
 */
#include "osvan/core/structure/UISystemMsgStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UISystemMsgStruct>& UISystemMsgStruct::instance() {
    static const std::shared_ptr<UISystemMsgStruct> layer = std::make_shared<UISystemMsgStruct>();
    return layer;
}

}  // namespace osvan::core::structure
