/*
 * Keeps a single layer alive in a function static, made on first request.
 */
#include "osvan/core/structure/UIDramaStruct.h"

namespace osvan::core::structure {

const std::shared_ptr<UIDramaStruct>& UIDramaStruct::instance() {
    static const std::shared_ptr<UIDramaStruct> layer = std::make_shared<UIDramaStruct>();
    return layer;
}

}  // namespace osvan::core::structure
