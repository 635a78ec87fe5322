/*
 * Gives a child's sideways place: 40 wide in a column of 100, centre gives 30, right 60.
 */
#include "osvan/core/components/VBox.h"

namespace osvan::core::components {

double VBox::alignAcross(double across, double size, double largest) const {
    if (align() == LEFT) return 0;
    if (align() == CENTER) return (largest - size) * 0.5;
    if (align() == RIGHT) return largest - size;
    return across;
}

}  // namespace osvan::core::components
