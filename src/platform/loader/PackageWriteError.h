#pragma once
// A checked package that the storage would not take (full, read-only, in the way): the package is
// sound, only its copy could not be written.

#include "platform/loader/PackageError.h"

namespace platform::loader {

class PackageWriteError : public PackageError {
  public:
    using PackageError::PackageError;
};

}  // namespace platform::loader
