#pragma once
// Failures of application storage and the application directory: a bad name, a missing file,
// or an I/O error, with the path and the system's reason in the message.

#include <stdexcept>

namespace platform::fs {

class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::fs
