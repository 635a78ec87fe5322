/*
 * Positions a child across the row; size 20 beside a largest of 50 gives 15 for middle, 30 for
 * bottom, and "none" keeps `across`.
 */
#include "osvan/core/components/HBox.h"

namespace osvan::core::components {

double HBox::alignAcross(double across, double size, double largest) const {
    if (align() == TOP) return 0;
    if (align() == MIDDLE) return (largest - size) * 0.5;
    if (align() == BOTTOM) return largest - size;
    return across;
}

}  // namespace osvan::core::components
