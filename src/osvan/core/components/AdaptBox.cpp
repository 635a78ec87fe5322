/*
 * Resizes a box by fitting its content through AdaptSizer, then stores the size, and offers
 * adaptType and type as settable properties.
 */
#include "osvan/core/components/AdaptBox.h"

namespace osvan::core::components {

AdaptBox::AdaptBox() {
    // Starts at 50 x 20.
    Component::setSize(50, 20);
}
void AdaptBox::setSize(double width, double height) {
    if (width == explicitWidth() && height == explicitHeight()) return;
    // Has to precede the store, as adapt reads the old size from the component. In a scaling mode,
    // 50 x 20 to 100 x 60 sets the scale to 2, the smaller ratio.
    AdaptSizer::adapt(*this, adaptType, type, width, height, false);
    Component::setSize(width, height);
}

const PropertyTable& AdaptBox::adaptProperties() {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        p.add<AdaptBox>("adaptType", utils::PropKind::Text,
                        [](AdaptBox& c, const platform::data::Value& v) { c.adaptType = v.asString(); });
        p.add<AdaptBox>("type", utils::PropKind::Int, [](AdaptBox& c, const platform::data::Value& v) {
            c.type = static_cast<std::int32_t>(v.asInt());
        });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
