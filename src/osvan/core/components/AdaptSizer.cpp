/*
 * Fits a component to a new size in up to two steps chosen by the bits of type: scale it by the
 * smaller ratio, then shift or stretch its children by the inner space gained. Inner sizes are
 * outer sizes divided by the scale, so they are taken once before and once after scaling. The
 * caller stores the new size afterwards.
 */
#include "osvan/core/components/AdaptSizer.h"

#include <algorithm>
#include <cctype>

#include "osvan/core/components/Component.h"
#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using utils::ValueConvert;

void AdaptSizer::decode(const std::string& adaptType, std::int32_t& type) {
    std::string w = adaptType;
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
    if (w == "nothing") type = FST_NO;
    if (w == "scale") type = FST_SCALE;
    if (w == "adapt") type = FST_ADAPT;
    if (w == "scalethenadapt") type = FST_MIXED;
}

void AdaptSizer::adapt(Component& self, const std::string& adaptType, std::int32_t& type, double width,
                       double height, bool multiply) {
    const double ew = self.explicitWidth(), eh = self.explicitHeight();
    const std::int32_t oldW = ValueConvert::toInt32(ew / self.scale());
    const std::int32_t oldH = ValueConvert::toInt32(eh / self.scaleY());
    // A known word overrides type; otherwise the number set before decides.
    decode(adaptType, type);
    if (type & FST_SCALE) {
        const double factor = std::min(width / ew, height / eh);
        self.setScale(multiply ? self.scale() * factor : factor);
    }
    // From 200 x 100 at scale 1 to 600 x 200 with FST_MIXED, the factor is 2 and the inner size
    // 300 x 100, so a child with R moves by 100 and nothing changes vertically.
    const std::int32_t newW = ValueConvert::toInt32(width / self.scale());
    const std::int32_t newH = ValueConvert::toInt32(height / self.scale());
    if (!(type & FST_ADAPT)) return;
    // A copy: setBorder may lay children out again.
    auto kids = self.children();
    for (const auto& k : kids) {
        auto* c = dynamic_cast<Component*>(k.get());
        if (!c || c->posBehavior.empty()) continue;
        std::string p = c->posBehavior;
        std::transform(p.begin(), p.end(), p.begin(), [](unsigned char ch) { return std::toupper(ch); });
        const auto has = [&p](const char* s) { return p.find(s) != std::string::npos; };
        double rx = c->x(), ry = c->y(), rw = c->width(), rh = c->height();
        // HM wins over R and L; L alone changes nothing, as x is already counted from the left
        // edge.
        if (has("HM"))
            rx += (newW - oldW) / 2.0;
        else if (has("R") && has("L"))
            rw += newW - oldW;
        else if (has("R"))
            rx += newW - oldW;
        if (has("VM"))
            ry += (newH - oldH) / 2.0;
        else if (has("T") && has("B"))
            rh += newH - oldH;
        else if (has("B"))
            ry += newH - oldH;
        c->setBorder(ValueConvert::toInt32(rx), ValueConvert::toInt32(ry), ValueConvert::toInt32(rw),
                     ValueConvert::toInt32(rh));
    }
}

}  // namespace osvan::core::components
