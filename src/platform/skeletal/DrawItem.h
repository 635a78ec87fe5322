#pragma once
// One textured quad of an armature's picture: an atlas region placed by a matrix, tinted.

#include "platform/display/Matrix.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

struct DrawItem {
    const SkeletonData::Region* region = nullptr;  // lives as long as the armature
    display::Matrix matrix;                        // region pixels (0..width, 0..height) to armature space
    SkeletonData::Colour colour;
    int slot = 0;
};

}  // namespace platform::skeletal
