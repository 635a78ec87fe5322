/*
 * Sets the horizontal direction once the base class's own construction step is done.
 */
#include "osvan/core/components/HScrollBar.h"

namespace osvan::core::components {

void HScrollBar::constructed() {
    ScrollBar::constructed();
    setDirection(HORIZONTAL);
}

}  // namespace osvan::core::components
