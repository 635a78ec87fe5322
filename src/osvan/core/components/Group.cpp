/*
 * Keeps a row or column of selectable items of which at most one is selected. Items come from
 * labels, from addItem or from children already named item0, item1 and so on; initItems gathers
 * them by these names, so the numbering must have no gaps. Changes of skin, style, direction or
 * spacing queue changeItems, which styles and places the items in one go. Clicks and data both end
 * in setSelectedIndex, which moves the mark and tells listeners.
 */
#include "osvan/core/components/Group.h"

#include <string>
#include <unordered_map>

#include "App.h"

#include "osvan/core/components/Button.h"
#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

Group::Group(std::optional<std::string> labels, std::optional<std::string> skin)
    : initLabels_(std::move(labels)), initSkin_(std::move(skin)) {}

// The skin goes first because setLabels creates the items at once and hands them the skin.
void Group::constructed() {
    setSkin(initSkin_);
    setLabels(initLabels_);
}

void Group::initItems() {
    items_.clear();
    // One pass over the children: looking each name up in turn is quadratic in their count.
    std::unordered_map<std::string, std::shared_ptr<ISelect>> named;
    // emplace keeps the first child of a name, so a later duplicate is ignored. Children that
    // can't be selected are entered as null.
    for (const auto& child : children())
        named.emplace(child->name(), std::dynamic_pointer_cast<ISelect>(child));
    for (int i = 0;; ++i) {
        auto it = named.find("item" + std::to_string(i));
        // The first missing number or unselectable child ends the list: with item0, item1 and
        // item3 the group has two items.
        if (it == named.end() || !it->second) break;
        items_.push_back(it->second);
    }
    // Marks are set directly, without events, as the selected index itself has not changed.
    // Handlers are made anew on each rebuild because they hold the item's index, which delItem can
    // shift.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setSelected(static_cast<int>(i) == selectedIndex_);
        // An item may outlive the group, so its handler checks a weak reference before it touches
        // the group.
        std::weak_ptr<platform::events::EventDispatcher> self = weak_from_this();
        const int index = static_cast<int>(i);
        items_[i]->setClickHandler(handlers::Handler::make([self, this, index](const handlers::HandlerArgs&) {
            if (self.lock()) setSelectedIndex(index);
        }));
    }
}

std::shared_ptr<ISelect> Group::selection() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(selectedIndex_)];
}

// An item that is not in the group, or null, gives -1 and so clears the selection.
void Group::setSelection(const std::shared_ptr<ISelect>& item) {
    int index = -1;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) index = static_cast<int>(i);
    setSelectedIndex(index);
}

// An index outside the list is kept, with no item marked; when items arrive later, initItems marks
// the one that fits. Both marks are changed before anyone is told, so listeners see the new state.
void Group::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    if (auto old = selection()) old->setSelected(false);
    selectedIndex_ = index;
    if (auto now = selection()) now->setSelected(true);
    selectionMarked();
    sendEvent(platform::events::Event::CHANGE);
    sendEvent(platform::events::Event::SELECT);
    if (selectHandler) selectHandler->executeWith(handlers::HandlerArgs{index});
}

void Group::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    callLater(&Group::changeItems);
}

void Group::setLabels(const std::optional<std::string>& v) {
    if (v == labels_) return;
    labels_ = v;
    changeLabels();
}

void Group::removeItemsForLabels() {
    // The old items leave the display here, but items_ still holds them until initItems rebuilds
    // the list.
    removeAllChild();
    callLater(&Group::changeItems);
}

void Group::changeLabels() {
    removeItemsForLabels();
    if (labels_ && !labels_->empty()) {
        std::size_t start = 0;
        for (int i = 0;; ++i) {
            if (i == kMaxItems) {
                App::log().warn(this, "labels cut to", kMaxItems, "items");
                break;
            }
            const auto end = labels_->find(',', start);
            // Empty labels count too: "a,,b" makes three items, and a trailing comma adds one with
            // an empty label.
            auto item = createItem(
                skin_, labels_->substr(start, end == std::string::npos ? std::string::npos : end - start));
            item->setName("item" + std::to_string(i));
            addChild(item);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // Runs without labels as well, which empties the list.
    initItems();
}

// Styles that were never set are skipped, so a button keeps its own; items that are not buttons
// are left alone.
void Group::styleItem(Component& item) {
    auto* b = dynamic_cast<Button*>(&item);
    if (!b) return;
    if (skin_) b->setSkin(skin_);
    if (labelColors_) b->setLabelColors(*labelColors_);
    if (labelStroke_) b->setLabelStroke(labelStroke_);
    if (labelSize_) b->setLabelSize(utils::ValueConvert::parseNumber(*labelSize_));
    if (labelBold_) b->setLabelBold(*labelBold_ == "true");
    if (labelMargin_) b->setLabelMargin(*labelMargin_);
}

// Each item is styled before it is measured, since a skin or label size can change its width.
// Widths 50 and 60 with a space of 5 put three items at 0, 55 and 120. Hidden items keep their
// place.
void Group::changeItems() {
    double offset = 0;
    const bool horizontal = direction_ == HORIZENTAL;
    for (auto& it : items_) {
        auto c = std::dynamic_pointer_cast<Component>(it);
        if (!c) continue;
        styleItem(*c);
        if (horizontal) {
            c->setY(0);
            c->setX(offset);
            offset += c->width() + space_;
        } else {
            c->setX(0);
            c->setY(offset);
            offset += c->height() + space_;
        }
    }
}

// Any text other than HORIZENTAL lays the items out in a column.
void Group::setDirection(const std::string& v) {
    direction_ = v;
    callLater(&Group::changeItems);
}

void Group::setSpace(double v) {
    space_ = v;
    callLater(&Group::changeItems);
}

#define GROUP_STYLE_SETTER(Name, field)                     \
    void Group::Name(const std::optional<std::string>& v) { \
        if (v == field) return;                             \
        field = v;                                          \
        callLater(&Group::changeItems);                     \
    }
GROUP_STYLE_SETTER(setLabelColors, labelColors_)
GROUP_STYLE_SETTER(setLabelStroke, labelStroke_)
GROUP_STYLE_SETTER(setLabelSize, labelSize_)
GROUP_STYLE_SETTER(setLabelBold, labelBold_)
GROUP_STYLE_SETTER(setLabelMargin, labelMargin_)
#undef GROUP_STYLE_SETTER

int Group::addItem(const std::shared_ptr<Component>& item, bool autoLayOut) {
    // The next free number is the current count, which keeps the names unbroken for initItems.
    const int index = static_cast<int>(items_.size());
    item->setName("item" + std::to_string(index));
    if (autoLayOut && index > 0) {
        if (auto prev = std::dynamic_pointer_cast<Component>(items_.back())) {
            if (direction_ == HORIZENTAL)
                item->setX(prev->x() + prev->width() + space_);
            else
                item->setY(prev->y() + prev->height() + space_);
        }
    }
    addChild(item);
    initItems();
    return index;
}

bool Group::delItem(const std::shared_ptr<Component>& item, bool autoLayOut) {
    int index = -1;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (std::dynamic_pointer_cast<Component>(items_[i]) == item) index = static_cast<int>(i);
    if (index < 0) return false;
    // Measured while the item is still in the group; this is the distance the later items move
    // back.
    const double gap = (direction_ == HORIZENTAL ? item->width() : item->height()) + space_;
    removeChild(item.get());
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < items_.size(); ++i) {
        auto c = std::dynamic_pointer_cast<Component>(items_[i]);
        if (!c) continue;
        // Later items move down one number, or initItems would stop at the gap. Removing item1 of
        // three, 50 wide with a space of 5, turns item2 into item1 and shifts it left by 55.
        c->setName("item" + std::to_string(i - 1));
        if (autoLayOut) {
            if (direction_ == HORIZENTAL)
                c->setX(c->x() - gap);
            else
                c->setY(c->y() - gap);
        }
    }
    // Must be read before initItems shortens the list. With index 2 of three items, removing one
    // leaves 2 out of range and selects 1; removing the only item selects -1. If the index still
    // fits, no event is sent, though another item may now stand there.
    const bool hadSelection = selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(items_.size());
    initItems();
    // The same index stays selected (initItems marked the item now there), else the one before.
    if (hadSelection && selectedIndex_ >= static_cast<int>(items_.size()))
        setSelectedIndex(selectedIndex_ - 1);
    return true;
}

void Group::setDataSource(const platform::data::Value& v) {
    // A number or text is taken as the index to select, so "2" selects the third item. An array
    // becomes the labels, joined with commas, and other values go to Box.
    if (v.isInt() || v.isString()) {
        Component::setDataSource(v);
        setSelectedIndex(static_cast<int>(v.toInt()));
    } else if (v.isArray()) {
        Component::setDataSource(v);
        std::string joined;
        for (std::size_t i = 0; i < v.size(); ++i)
            joined += (i ? "," : "") + v[i].toString();
        setLabels(joined);
    } else {
        Box::setDataSource(v);
    }
}

void Group::commitMeasure() {
    // A measurement before the next pass would otherwise read items that are not yet styled or
    // placed.
    exeCallLater(&Group::changeItems);
}

const PropertyTable& Group::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using G = Group;
        using platform::data::Value;
        using utils::PropKind;
        p.add<G>("labels", PropKind::Text, [](G& c, const Value& v) { c.setLabels(v.asString()); });
        p.add<G>("skin", PropKind::Text, [](G& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<G>("selectedIndex", PropKind::Int,
                 [](G& c, const Value& v) { c.setSelectedIndex(static_cast<int>(v.asInt())); });
        p.add<G>("direction", PropKind::Text, [](G& c, const Value& v) { c.setDirection(v.asString()); });
        p.add<G>("space", PropKind::Real, [](G& c, const Value& v) { c.setSpace(v.asNumber()); });
        // The label styles stay text here; styleItem parses size and bold when it applies them.
        p.add<G>("labelColors", PropKind::Text, [](G& c, const Value& v) { c.setLabelColors(v.asString()); });
        p.add<G>("labelStroke", PropKind::Text, [](G& c, const Value& v) { c.setLabelStroke(v.asString()); });
        p.add<G>("labelSize", PropKind::Text, [](G& c, const Value& v) { c.setLabelSize(v.asString()); });
        p.add<G>("labelBold", PropKind::Text, [](G& c, const Value& v) { c.setLabelBold(v.asString()); });
        p.add<G>("labelMargin", PropKind::Text, [](G& c, const Value& v) { c.setLabelMargin(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
