#pragma once
// Small display and data functions shared by the framework's components.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/data/Value.h"

namespace platform::display {
class DisplayObject;
class BitmapFilter;
class Bitmap;
class TextField;
struct TextFormat;
struct ColorTransform;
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

    static void addFilter(platform::display::DisplayObject& target,
                          std::shared_ptr<platform::display::BitmapFilter> f);
    // Removes every filter of the kind, from the last to the first.
    static void clearFilter(platform::display::DisplayObject& target, const std::type_info& filterType);
    // One opaque pixel of the colour stretched to width x height, with the alpha.
    static std::shared_ptr<platform::display::Bitmap> createBitmap(double width, double height,
                                                                   std::uint32_t color = 0, double alpha = 1);
    // Greys by halving red, green and blue; false resets the colour transform.
    static void gray(platform::display::DisplayObject& target, bool isGray = true);
    static void addColorTransform(platform::display::DisplayObject& target,
                                  const platform::display::ColorTransform& ct);
    static void clearColorTransform(platform::display::DisplayObject& target);
    // One text field shared by all callers, sized from the left, for measuring text.
    static platform::display::TextField& getTextField(const platform::display::TextFormat& format,
                                                      const std::string& text = "Test");
};

}  // namespace osvan::core::utils
