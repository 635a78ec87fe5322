#pragma once

#include <stdexcept>

namespace platform::amf {

// Malformed, truncated or over-limit AMF input, or a value that cannot be written.
class AmfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::amf
