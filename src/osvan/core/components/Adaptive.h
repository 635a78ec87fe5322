#pragma once
// What the adaptive view and box share: the mode word and its decoded type, and the size change
// that scales and moves or stretches the children (AdaptSizer). `Multiply` scales relative to the
// current scale (the view) instead of setting it (the box).

#include <cstdint>
#include <string>

#include "osvan/core/components/AdaptSizer.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/PropertyTable.h"

namespace osvan::core::components {

template <class Base, bool Multiply>
class Adaptive : public Base {
  public:
    static constexpr std::int32_t FST_NO = AdaptSizer::FST_NO, FST_SCALE = AdaptSizer::FST_SCALE,
                                  FST_ADAPT = AdaptSizer::FST_ADAPT, FST_MIXED = AdaptSizer::FST_MIXED;

    // "nothing", "scale", "adapt" or "scaleThenAdapt", any case.
    std::string adaptType;
    std::int32_t type = 0;

    void setSize(double width, double height) override {
        if (width == this->explicitWidth() && height == this->explicitHeight()) return;
        AdaptSizer::adapt(*this, adaptType, type, width, height, Multiply);
        Component::setSize(width, height);
    }

    const PropertyTable& properties() const override { return adaptProperties(); }
    static const PropertyTable& adaptProperties() {
        static const PropertyTable t = [] {
            PropertyTable p(&Component::componentProperties());
            using A = Adaptive<Base, Multiply>;
            p.add<A>("adaptType", utils::PropKind::Text,
                     [](A& c, const platform::data::Value& v) { c.adaptType = v.asString(); });
            p.add<A>("type", utils::PropKind::Int, [](A& c, const platform::data::Value& v) {
                c.type = static_cast<std::int32_t>(v.asInt());
            });
            return p;
        }();
        return t;
    }
};

}  // namespace osvan::core::components
