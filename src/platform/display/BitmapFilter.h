#pragma once
// Base of the pixel filters a node can carry in its filter list.

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

class BitmapData;

class BitmapFilter {
  public:
    virtual ~BitmapFilter() = default;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    // Pixels the filter may spread beyond the source on each side.
    virtual int extent() const { return 0; }
    // Filters sourceRect of source into dest at destPoint (dest may be larger than the rect).
    virtual void apply(const BitmapData& source, const Rectangle& sourceRect, BitmapData& dest,
                       const Point& destPoint) const = 0;
    // Changes whenever a parameter changes, so that cached results can be told apart.
    virtual std::string cacheKey() const = 0;
};

}  // namespace platform::display
