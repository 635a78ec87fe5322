#pragma once
// A skeletal-animation file that cannot be used: malformed, out of bounds, or inconsistent.

#include <stdexcept>

namespace platform::skeletal {

class SkeletalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::skeletal
