/*
 * Draws a grid of bitmap cells from two pictures, full and empty, that come from one skin name.
 * The setters only store a changed value and queue redraw, which drops all children and makes the
 * cells anew. The two Images serve as sources of bitmap data: the first redraw takes them off the
 * display list, but the members keep them alive for the next setSkin.
 */
#include "osvan/core/components/StarBar.h"

#include <cmath>

#include "osvan/core/components/Image.h"
#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::PropKind;
using utils::ValueConvert;

StarBar::StarBar(std::optional<std::string> skin) : initSkin_(std::move(skin)) {}

void StarBar::createChildren() {
    bgImage_ = Component::create<Image>();
    fillImage_ = Component::create<Image>();
    addChild(bgImage_);
    addChild(fillImage_);
}

void StarBar::constructed() {
    // The constructor can only put the skin aside, because setSkin needs the images that
    // createChildren makes.
    if (initSkin_) setSkin(initSkin_);
}

void StarBar::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    bgImage_->setUrl(v);
    // The skin "star" has its full cell in "star$bar". Without a name there is no suffix to add,
    // so the address is cleared.
    fillImage_->setUrl(v && !v->empty() ? std::optional<std::string>(*v + "$bar") : std::nullopt);
    // Taken now: a picture that arrives later does not fill the cells.
    empty_ = bgImage_->bitmapData();
    full_ = fillImage_->bitmapData();
    callLater(&StarBar::redraw);
}

void StarBar::setValue(double v) {
    // NaN is unequal even to itself, so it would queue a redraw at each call and leave every cell
    // empty.
    if (v == value_ || std::isnan(v)) return;
    value_ = v;
    callLater(&StarBar::redraw);
}

// The shared path of the integer setters: writing the same number again costs no redraw.
void StarBar::store(int& field, int v) {
    if (field == v) return;
    field = v;
    callLater(&StarBar::redraw);
}

void StarBar::setRow(int v) {
    store(row_, v);
}
void StarBar::setColumn(int v) {
    store(column_, v);
}
void StarBar::setSpaceX(int v) {
    store(spaceX_, v);
}
void StarBar::setSpaceY(int v) {
    store(spaceY_, v);
}
void StarBar::setVerticalSpace(int v) {
    store(verticalSpace_, v);
}

std::pair<double, double> StarBar::addCell(Component& host, const AutoBitmap::BitmapDataPtr& data, double x,
                                           double y) {
    auto cell = std::make_shared<AutoBitmap>();
    cell->setBitmapData(data);
    cell->setX(x);
    cell->setY(y);
    host.addChild(cell);
    // Without data the cell is still added, and its size is given as 0 by 0.
    return data ? std::pair<double, double>(data->width(), data->height()) : std::pair<double, double>(0, 0);
}

void StarBar::redraw() {
    removeChildren();
    double counter = value_;
    for (int i = 0; i < row_; ++i) {
        for (int j = 0; j < column_; ++j) {
            counter -= 1;
            // The counter drops before the test, so a value of 2.5 gives 1.5, 0.5 and -0.5: two
            // full cells, then an empty one. Cells fill along a row before the next row starts.
            const auto& data = counter >= 0 ? full_ : empty_;
            const double w = data ? data->width() : 0, h = data ? data->height() : 0;
            // The step uses the size of this cell's own picture, so an even grid needs both
            // pictures equal in size. With 20 wide cells and spaceX_ 2, column 2 starts at 44;
            // only odd columns get verticalSpace_.
            addCell(*this, data, j * (w + spaceX_), i * (h + spaceY_) + (j % 2) * verticalSpace_);
        }
    }
}

const PropertyTable& StarBar::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using S = StarBar;
        auto toInt = [](const Value& v) { return ValueConvert::toInt32(v.asNumber()); };
        p.add<S>("skin", PropKind::Text, [](S& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<S>("value", PropKind::Real, [](S& c, const Value& v) { c.setValue(v.asNumber()); });
        p.add<S>("row", PropKind::Int, [toInt](S& c, const Value& v) { c.setRow(toInt(v)); });
        p.add<S>("column", PropKind::Int, [toInt](S& c, const Value& v) { c.setColumn(toInt(v)); });
        p.add<S>("spaceX", PropKind::Int, [toInt](S& c, const Value& v) { c.setSpaceX(toInt(v)); });
        p.add<S>("spaceY", PropKind::Int, [toInt](S& c, const Value& v) { c.setSpaceY(toInt(v)); });
        p.add<S>("verticalSpace", PropKind::Int,
                 [toInt](S& c, const Value& v) { c.setVerticalSpace(toInt(v)); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
