/*
 * Hands out a single layer object, constructed at the first instance() call and kept afterwards.
 */
#include "osvan/core/structure/ContainerOfMapEditor.h"

namespace osvan::core::structure {

const std::shared_ptr<ContainerOfMapEditor>& ContainerOfMapEditor::instance() {
    static const std::shared_ptr<ContainerOfMapEditor> layer = std::make_shared<ContainerOfMapEditor>();
    return layer;
}

}  // namespace osvan::core::structure
