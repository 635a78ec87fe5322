#pragma once
// Small display and data functions shared by the framework's components.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/Value.h"

namespace platform::display {
class DisplayObject;
class BitmapFilter;
class Bitmap;
}  // namespace platform::display

namespace osvan::core::utils {

class ObjectUtils {
  public:
    // The AMF3 value after a leading byte 17; undefined for empty bytes or another first byte.
    static platform::data::Value readAMF(const std::vector<std::uint8_t>& bytes);
    // Byte 17 followed by the AMF3 encoding.
    static std::vector<std::uint8_t> writeAMF(const platform::data::Value& obj);
    // Deep copy through AMF3.
    static platform::data::Value clone(const platform::data::Value& source);
};

}  // namespace osvan::core::utils
