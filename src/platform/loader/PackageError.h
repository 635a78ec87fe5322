#pragma once
// A code package that is refused (bad or missing signature, no factory, unknown class) or that
// the system cannot load.

#include <stdexcept>

namespace platform::loader {

class PackageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::loader
