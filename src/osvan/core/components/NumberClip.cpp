/*
 * Draws a text as a row of Clip children, each showing the strip frame of its character. A setter
 * that changes a value asks for a later redraw, which throws the row away and builds it again from
 * the stored fields. The reported size comes from skinWidth and skinHeight, not from the children.
 */
#include "osvan/core/components/NumberClip.h"

#include <algorithm>

#include "App.h"

#include "osvan/core/components/Clip.h"

namespace osvan::core::components {

NumberClip::NumberClip(std::optional<std::string> skin) : skin_(std::move(skin)) {}

void NumberClip::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    callLater(&NumberClip::redraw);
}

void NumberClip::setLabels(const std::optional<std::string>& v) {
    if (v == labels_) return;
    labels_ = v;
    callLater(&NumberClip::redraw);
}

void NumberClip::setSpace(double v) {
    if (v == space_) return;
    space_ = v;
    callLater(&NumberClip::redraw);
}

void NumberClip::setClipX(int v) {
    if (v == clipX_) return;
    clipX_ = v;
    callLater(&NumberClip::redraw);
}

void NumberClip::setClipY(int v) {
    if (v == clipY_) return;
    clipY_ = v;
    callLater(&NumberClip::redraw);
}

int NumberClip::frameOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == '+') return 10;
    if (c == '-') return 11;
    return 0;
}

void NumberClip::redraw() {
    // Clearing comes before the check, so removing the labels also empties the display.
    removeAllChild();
    if (!labels_) return;
    if (labels_->size() > kMaxDigits)
        App::log().warn(this, "labels cut to", kMaxDigits, "characters of", labels_->size());
    for (std::size_t i = 0; i < shownDigits(); ++i) {
        // With the default clipX_ of 10, "+" (10) and "-" (11) are skipped; a strip of 12 columns
        // shows both.
        const int f = frameOf((*labels_)[i]);
        // A character without a frame on the strip leaves its place empty.
        if (f >= clipX_) continue;
        auto digit = Component::create<Clip>(skin_, clipX_, clipY_);
        digit->setIndex(f);
        // The place follows the character's index, not the number of clips added: at width 20 and
        // space 2, the third character stands at 44 even if the second was skipped.
        digit->setX(static_cast<double>(i) * (digit->width() + space_));
        addChild(digit);
    }
}

std::size_t NumberClip::shownDigits() const {
    return labels_ ? std::min(labels_->size(), kMaxDigits) : 0;
}

double NumberClip::width() {
    if (!labels_ || clipX_ == 0) return 0;
    // The space after the last character counts too: a strip 200 wide with 10 columns, space 2 and
    // 3 characters gives (20 + 2) * 3 = 66.
    return (skinWidth / clipX_ + space_) * static_cast<double>(shownDigits());
}

double NumberClip::height() {
    return skinHeight;
}

const PropertyTable& NumberClip::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using T = NumberClip;
        using platform::data::Value;
        using utils::PropKind;
        p.add<T>("skin", PropKind::Text, [](T& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<T>("labels", PropKind::Text, [](T& c, const Value& v) { c.setLabels(v.asString()); });
        p.add<T>("space", PropKind::Real, [](T& c, const Value& v) { c.setSpace(v.asNumber()); });
        p.add<T>("clipX", PropKind::Int,
                 [](T& c, const Value& v) { c.setClipX(static_cast<int>(v.asInt())); });
        p.add<T>("clipY", PropKind::Int,
                 [](T& c, const Value& v) { c.setClipY(static_cast<int>(v.asInt())); });
        // No redraw is asked for, since only width() and height() read these two fields.
        p.add<T>("skinWidth", PropKind::Real, [](T& c, const Value& v) { c.skinWidth = v.asNumber(); });
        p.add<T>("skinHeight", PropKind::Real, [](T& c, const Value& v) { c.skinHeight = v.asNumber(); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
