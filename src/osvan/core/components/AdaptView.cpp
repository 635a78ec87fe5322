/*
 * Resizes a view through AdaptSizer with its scale multiplied by the factor, and publishes its
 * mode properties in a table built on first use.
 */
#include "osvan/core/components/AdaptView.h"

namespace osvan::core::components {

void AdaptView::setSize(double width, double height) {
    if (width == explicitWidth() && height == explicitHeight()) return;
    // At scale 2, growing from 100 x 100 to 150 x 150 in a scaling mode gives scale 3.
    AdaptSizer::adapt(*this, adaptType, type, width, height, true);
    Component::setSize(width, height);
}

const PropertyTable& AdaptView::adaptProperties() {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        p.add<AdaptView>("adaptType", utils::PropKind::Text,
                         [](AdaptView& c, const platform::data::Value& v) { c.adaptType = v.asString(); });
        p.add<AdaptView>("type", utils::PropKind::Int, [](AdaptView& c, const platform::data::Value& v) {
            c.type = static_cast<std::int32_t>(v.asInt());
        });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
