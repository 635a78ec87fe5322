/*
 * Keeps a run of children named item0, item1 and so on, and makes visible the one at the selected
 * index. Adding views names them, then initItems rebuilds the item list from those names and sets
 * the visibility of each. Selection by index, view, handler or numeric data source ends in
 * setSelectedIndex.
 */
#include "osvan/core/components/ViewStack.h"

#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::PropKind;
using utils::ValueConvert;

ViewStack::ViewStack() : setIndexHandler(handlers::Handler::of(this, &ViewStack::selectFromHandler)) {}

void ViewStack::setItems(const std::vector<Ptr>& views) {
    removeAllChild();
    int n = 0;
    for (const auto& v : views) {
        // A null view uses up no number: {a, null, b} becomes item0 and item1, since a gap in the
        // names would end the scan in initItems.
        if (!v) continue;
        v->setName("item" + std::to_string(n++));
        addChild(v);
    }
    initItems();
}

void ViewStack::addItem(const Ptr& view) {
    if (!view) return;
    view->setName("item" + std::to_string(items_.size()));
    addChild(view);
    initItems();
}

void ViewStack::initItems() {
    items_.clear();
    for (int i = 0;; ++i) {
        auto item = getChildByName("item" + std::to_string(i));
        if (!item) break;
        items_.push_back(item);
        item->setVisible(i == selectedIndex_);
    }
}

void ViewStack::show(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(items_.size()))
        items_[static_cast<std::size_t>(index)]->setVisible(on);
}

// An index outside the items is kept though it shows nothing: with 2 selected and two items
// present, the third one added appears at once.
void ViewStack::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    show(selectedIndex_, false);
    selectedIndex_ = index;
    show(selectedIndex_, true);
}

ViewStack::Ptr ViewStack::selection() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(selectedIndex_)];
}

void ViewStack::setSelection(const DisplayObject* view) {
    // A view that is not an item, null included, leaves -1, which hides the current item and
    // selects nothing.
    int index = -1;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == view) index = static_cast<int>(i);
    setSelectedIndex(index);
}

void ViewStack::setDataSource(const Value& v) {
    if (v.isNumber() || v.isString()) {
        setSelectedIndex(ValueConvert::toInt32(ValueConvert::toReal(v)));
        return;
    }
    Box::setDataSource(v);
}

const PropertyTable& ViewStack::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using V = ViewStack;
        p.add<V>("selectedIndex", PropKind::Int,
                 [](V& c, const Value& v) { c.setSelectedIndex(ValueConvert::toInt32(v.asNumber())); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
