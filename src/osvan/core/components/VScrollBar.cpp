/*
 * Sets the vertical direction once the base class's construction step is done.
 */
#include "osvan/core/components/VScrollBar.h"

namespace osvan::core::components {

void VScrollBar::constructed() {
    ScrollBar::constructed();
    setDirection(VERTICAL);
}

}  // namespace osvan::core::components
