#pragma once
// One textured quad of an armature's picture: an atlas region placed by a matrix, tinted.

#include "platform/skeletal/Affine.h"
#include "platform/skeletal/SkeletonData.h"

namespace platform::skeletal {

struct DrawItem {
    const SkeletonData::Region* region = nullptr;  // lives as long as the armature
    Affine matrix;                                 // region pixels to armature space
    SkeletonData::Colour colour;
    int slot = 0;
};

}  // namespace platform::skeletal
