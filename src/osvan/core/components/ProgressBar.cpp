/*
 * Draws a fraction by resizing the fill image over a background image. Setters store their input
 * and put off the geometry: changeValue sizes the fill and changeLabelPoint centres the label,
 * both through callLater. The three children are made in createChildren, so the constructor only
 * keeps the skin and constructed applies it.
 */
#include "osvan/core/components/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using utils::PropKind;
using utils::ValueConvert;

namespace {

// The n-th number of a comma list, 0 when absent.
double nth(const std::string& list, int n) {
    // For "4,8,15" and n = 2, from moves 0, 2, 4 and the rest, "15", is parsed. With no further
    // comma the count passed to substr is huge, and substr cuts it at the end of the text.
    std::size_t from = 0;
    for (int i = 0; i < n; ++i) {
        from = list.find(',', from);
        if (from == std::string::npos) return 0;
        ++from;
    }
    const double v =
        ValueConvert::parseNumber(std::string_view(list).substr(from, list.find(',', from) - from));
    // Text that isn't a number counts as 0, so NaN can't get into the widths.
    return std::isnan(v) ? 0 : v;
}

}  // namespace

ProgressBar::ProgressBar(std::optional<std::string> skin) : initSkin_(std::move(skin)) {}

void ProgressBar::createChildren() {
    bg_ = Component::create<Image>();
    bar_ = Component::create<Image>();
    label_ = Component::create<Label>();
    addChild(bg_);
    addChild(bar_);
    addChild(label_);
}

void ProgressBar::constructed() {
    label_->setWidth(100);
    label_->setHeight(20);
    label_->setAutoSize("left");
    label_->setAlign("center");
    label_->setStroke("0x004080");
    label_->setColor(0xFFFFFF);
    // Comes last because setSkin works on the children made in createChildren.
    if (initSkin_) setSkin(initSkin_);
}

void ProgressBar::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    bg_->setUrl(v);
    // The fill's image is named after the skin with "$bar" added. An absent or empty skin clears
    // it.
    bar_->setUrl(v && !v->empty() ? std::optional<std::string>(*v + "$bar") : std::nullopt);
    contentWidth_ = bg_->width();
    contentHeight_ = bg_->height();
    callLater(&ProgressBar::changeLabelPoint);
    callLater(&ProgressBar::changeValue);
}

void ProgressBar::setValue(double v) {
    // NaN would pass through clamp unchanged and, being unequal to itself, would also pass the
    // check for an unchanged value.
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0, 1.0);
    if (v == value_) return;
    value_ = v;
    callLater(&ProgressBar::changeValue);
    // Sent at once, while the fill is resized later: a listener reads the new value() but may
    // still find the old bar width.
    sendEvent(Event::CHANGE);
}

void ProgressBar::changeValue() {
    const double w = width();
    if (auto grid = bg_->sizeGrid(); grid && !grid->empty()) {
        // Entries 0 and 2 of the grid are the left and right margins, which keep their size while
        // the middle stretches.
        const double left = nth(*grid, 0);
        const double right = nth(*grid, 2);
        // Width 100, margins 10 and 10 and value 0.5 give 20 + 80 * 0.5 = 60. Value 0 gives 20,
        // the bare margins, and the fill is hidden.
        const double fill = left + right + (w - left - right) * value_;
        bar_->setWidth(fill);
        bar_->setVisible(fill > left + right);
    } else {
        bar_->setWidth(w * value_);
        bar_->setVisible(true);
    }
}

void ProgressBar::changeLabelPoint() {
    label_->setX((width() - label_->width()) / 2);
    // Sits 2 pixels above the exact middle.
    label_->setY((height() - label_->height()) / 2 - 2);
}

void ProgressBar::setLabel(const std::string& v) {
    if (v == labelText_) return;
    labelText_ = v;
    label_->setText(v);
}

std::optional<std::string> ProgressBar::sizeGrid() const {
    return bg_->sizeGrid();
}

void ProgressBar::setSizeGrid(const std::optional<std::string>& v) {
    bg_->setSizeGrid(v);
    bar_->setSizeGrid(v);
}

void ProgressBar::setLabelColor(std::uint32_t c) {
    label_->setColor(c);
}
void ProgressBar::setLabelFont(const std::string& f) {
    label_->setFont(f);
}
void ProgressBar::setLabelSize(double s) {
    label_->setSize(s);
}

void ProgressBar::setLabelWdith(double w) {
    label_->setWidth(w);
    callLater(&ProgressBar::changeLabelPoint);
}

void ProgressBar::setLabelHeight(double h) {
    label_->setHeight(h);
    callLater(&ProgressBar::changeLabelPoint);
}

void ProgressBar::setWidth(double v) {
    // The base class goes first, since explicitWidth() is read back from it below. The fill isn't
    // sized here because its width depends on the value; changeValue does that.
    Component::setWidth(v);
    bg_->setWidth(explicitWidth());
    label_->setWidth(explicitWidth());
    callLater(&ProgressBar::changeLabelPoint);
    callLater(&ProgressBar::changeValue);
}

void ProgressBar::setHeight(double v) {
    Component::setHeight(v);
    bg_->setHeight(explicitHeight());
    bar_->setHeight(explicitHeight());
    callLater(&ProgressBar::changeLabelPoint);
}

void ProgressBar::setDataSource(const Value& v) {
    // A bare number or string is taken as the value, and text that converts to NaN leaves the bar
    // as it was. Other data goes to the base class.
    if (v.isNumber() || v.isString()) {
        setValue(ValueConvert::toReal(v));
        return;
    }
    Component::setDataSource(v);
}

const PropertyTable& ProgressBar::properties() const {
    // Built once, on first use, and shared by all progress bars. Names not added here are looked
    // up in the component table.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using P = ProgressBar;
        p.add<P>("skin", PropKind::Text, [](P& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<P>("value", PropKind::Real, [](P& c, const Value& v) { c.setValue(v.asNumber()); });
        p.add<P>("label", PropKind::Text, [](P& c, const Value& v) { c.setLabel(v.asString()); });
        p.add<P>("sizeGrid", PropKind::Text, [](P& c, const Value& v) { c.setSizeGrid(v.asString()); });
        p.add<P>("labelColor", PropKind::Uint,
                 [](P& c, const Value& v) { c.setLabelColor(ValueConvert::toUint32(v.asNumber())); });
        p.add<P>("labelFont", PropKind::Text, [](P& c, const Value& v) { c.setLabelFont(v.asString()); });
        // Layouts must use this exact spelling, as the name is the lookup key.
        p.add<P>("labelWdith", PropKind::Real, [](P& c, const Value& v) { c.setLabelWdith(v.asNumber()); });
        p.add<P>("labelHeight", PropKind::Real, [](P& c, const Value& v) { c.setLabelHeight(v.asNumber()); });
        p.add<P>("labelSize", PropKind::Real, [](P& c, const Value& v) { c.setLabelSize(v.asNumber()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
