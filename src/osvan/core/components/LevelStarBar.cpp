/*
 * Splits a number into units, groups and groups of groups, and draws one picture for each in a
 * single row. setSkin loads the three pictures through Image components and keeps their bitmaps; a
 * new skin, value, base or gap defers redraw, which clears the row and lays it out again from
 * those bitmaps.
 */
#include "osvan/core/components/LevelStarBar.h"

#include <cmath>

#include "osvan/core/components/Image.h"
#include "osvan/core/components/StarBar.h"
#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::PropKind;
using utils::ValueConvert;

LevelStarBar::LevelStarBar(std::optional<std::string> skin) : initSkin_(std::move(skin)) {}

void LevelStarBar::createChildren() {
    for (auto& img : images_) {
        // redraw takes these off the display with the old cells; images_ keeps them alive as
        // sources of the bitmaps.
        img = Component::create<Image>();
        addChild(img);
    }
}

void LevelStarBar::constructed() {
    // Has to wait until createChildren has filled images_, which setSkin uses without a test.
    if (initSkin_) setSkin(initSkin_);
}

void LevelStarBar::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    static const char* const suffix[] = {"", "$1", "$2"};
    for (std::size_t i = 0; i < images_.size(); ++i) {
        images_[i]->setUrl(v ? std::optional<std::string>(*v + suffix[i]) : std::nullopt);
        bitmaps_[i] = images_[i]->bitmapData();
    }
    callLater(&LevelStarBar::redraw);
}

void LevelStarBar::setValue(double v) {
    // NaN equals nothing, so it needs its own test; the former value stays.
    if (v == value_ || std::isnan(v)) return;
    value_ = v;
    callLater(&LevelStarBar::redraw);
}

void LevelStarBar::setReplace(int v) {
    if (v == replace_) return;
    replace_ = v;
    callLater(&LevelStarBar::redraw);
}

void LevelStarBar::setSpaceX(int v) {
    if (v == spaceX_) return;
    spaceX_ = v;
    callLater(&LevelStarBar::redraw);
}

void LevelStarBar::redraw() {
    removeChildren();
    // A base below 1 has no sun, moon or star to count in.
    if (replace_ < 1 || !(value_ > 0)) return;
    const double b = replace_, bb = b * b;
    // With base 4, a value of 27 gives 27 / 16 = 1 sun and a rest of 11, then 2 moons and 3 stars:
    // six cells. A fraction is dropped.
    const int suns = static_cast<int>(std::floor(value_ / bb));
    const double rest = std::fmod(value_, bb);
    const int moons = static_cast<int>(std::floor(rest / b));
    const int stars = static_cast<int>(std::fmod(rest, b));
    double x = 0;
    for (int i = 0; i < suns + moons + stars; ++i) {
        // The bitmaps are stored smallest unit first but drawn largest first.
        const auto& data = bitmaps_[i < suns ? 2 : i < suns + moons ? 1 : 0];
        x += StarBar::addCell(*this, data, x, 0).first + spaceX_;
    }
}

const PropertyTable& LevelStarBar::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using L = LevelStarBar;
        // Captured by value below, because the stored setters outlive this lambda.
        auto toInt = [](const Value& v) { return ValueConvert::toInt32(v.asNumber()); };
        p.add<L>("skin", PropKind::Text, [](L& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<L>("value", PropKind::Real, [](L& c, const Value& v) { c.setValue(v.asNumber()); });
        p.add<L>("replace", PropKind::Int, [toInt](L& c, const Value& v) { c.setReplace(toInt(v)); });
        p.add<L>("spaceX", PropKind::Int, [toInt](L& c, const Value& v) { c.setSpaceX(toInt(v)); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
