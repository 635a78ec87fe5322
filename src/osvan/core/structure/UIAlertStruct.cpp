/*
 * Builds its one layer at the first instance() call and returns it from then on.
 */
#include "osvan/core/structure/UIAlertStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UIAlertStruct>& UIAlertStruct::instance() {
    static const std::shared_ptr<UIAlertStruct> layer = std::make_shared<UIAlertStruct>();
    return layer;
}

}  // namespace osvan::core::structure
