#pragma once
// What a resource load hands its caller: a value (text, bytes, a decoded AMF3 value, the number 1
// for a package) or a bitmap; empty for "nothing" (a failed load).

#include <memory>

#include "platform/data/Value.h"

namespace platform::display {
class BitmapData;
}

namespace osvan::core::managers {

class ResContent {
  public:
    ResContent() = default;
    ResContent(platform::data::Value v) : value_(std::move(v)) {}
    ResContent(std::shared_ptr<platform::display::BitmapData> b) : bitmap_(std::move(b)) {}

    bool empty() const { return !bitmap_ && value_.isUndefined(); }
    explicit operator bool() const { return !empty(); }
    const platform::data::Value& value() const { return value_; }
    const std::shared_ptr<platform::display::BitmapData>& bitmap() const { return bitmap_; }
    // True when both are the same shared content.
    bool same(const ResContent& o) const {
        return bitmap_ == o.bitmap_ && (bitmap_ ? true : value_.sameRef(o.value_));
    }

  private:
    platform::data::Value value_;
    std::shared_ptr<platform::display::BitmapData> bitmap_;
};

}  // namespace osvan::core::managers
