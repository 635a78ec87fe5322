/*
 * Keeps one chosen index in step between a face button, a list of rows and the combo's listeners.
 * Choices from rows, data or properties meet in setSelectedIndex, which ignores an index already
 * set and so ends the echo between combo and list. Changes of labels, width and row style are
 * deferred through callLater: changeList makes the rows, while changeItem sizes the box and fills
 * it, and needs changeList done first. The list is a child of the stage while open, not of the
 * combo, so leaving the stage, deactivation and destruction each have to close it.
 */
#include "osvan/core/components/ComboBox.h"

#include <algorithm>

#include "App.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/components/VScrollBar.h"
#include "osvan/core/utils/Context.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::display::DisplayObject;
using platform::events::Event;
using platform::events::MouseEvent;
using utils::PropKind;
using utils::ValueConvert;

namespace {

// Empty pieces are kept: "a,,b" gives three entries and "a," gives two. Empty text gives no
// entries rather than one empty one, so setLabels("") leaves the combo without labels. A comma
// cannot be part of a label.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(',', from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

// The node itself counts as within; a null node is within nothing.
bool within(const DisplayObject* node, const DisplayObject* ancestor) {
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

ComboBox::ComboBox(std::optional<std::string> skin, std::optional<std::string> labels)
    : initSkin_(std::move(skin)), initLabels_(std::move(labels)), itemSize_(Styles::fontSize) {
    for (std::size_t i = 0; i < itemColors_.size(); ++i)
        itemColors_[i] = ValueConvert::toUint32(Styles::comboBoxItemColors[i].asNumber());
}

// While open, the stage holds the list and a listener bound to this object; both must go before
// the object does.
ComboBox::~ComboBox() {
    if (isOpen_) setIsOpen(false);
}

void ComboBox::preinitialize() {
    Component::preinitialize();
    // The face button has to receive presses itself, as onButtonDown listens there.
    setMouseChildren(true);
}

void ComboBox::createChildren() {
    button_ = Component::create<Button>();
    addChild(button_);
    // Not added as a child: list_ alone keeps it between openings, and setIsOpen puts it on the
    // stage.
    list_ = Component::create<List>();
    scrollBar_ = Component::create<VScrollBar>();
    scrollBar_->setName("scrollBar");
    // With the height of h - 2 set in changeItem, this leaves one pixel free at the top and the
    // bottom of the box.
    scrollBar_->setY(1);
    list_->addChild(scrollBar_);
}

void ComboBox::constructed() {
    button_->btnLabel()->setAlign("left");
    button_->setLabelMargin("5");
    button_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ComboBox::onButtonDown);
    list_->addEventListener(Event::SELECT, this, &ComboBox::onListSelect);
    list_->mouseHandler = handlers::Handler::of(this, &ComboBox::onRowMouse);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ComboBox::onGone);
    addEventListener(Event::DEACTIVATE, this, &ComboBox::onGone);
    if (initSkin_) setSkin(initSkin_);
    if (initLabels_) setLabels(*initLabels_);
    // Queued even when neither skin nor labels were given, since the list has no row maker until
    // changeList has run.
    callLater(&ComboBox::changeList);
}

std::string ComboBox::labels() const {
    std::string s;
    for (std::size_t i = 0; i < labels_.size(); ++i)
        s += (i ? "," : "") + labels_[i];
    return s;
}

void ComboBox::setLabels(const std::string& v) {
    // The old choice is dropped while the old labels are still in place, and listeners hear -1 if
    // something was chosen. When there were no labels before, an index set earlier is kept.
    if (!labels_.empty()) setSelectedIndex(-1);
    labels_ = split(v);
    callLater(&ComboBox::changeItem);
}

// Measured on a throwaway text field in the row's font size, so the height follows itemSize_: a
// text 14 high gives a row of 21.
double ComboBox::rowHeight() const {
    platform::display::TextField probe;
    auto f = probe.defaultTextFormat();
    f.size = itemSize_;
    probe.setDefaultTextFormat(f);
    probe.setText("Test");
    return probe.textHeight() + 4 + 3;
}

// The box never shrinks below one row, even without labels. With visibleNum_ 6, three labels give
// three rows and ten labels give six, the rest being reached by scrolling.
double ComboBox::dropHeight() const {
    const int rows = labels_.empty() ? 1 : std::min<int>(visibleNum_, static_cast<int>(labels_.size()));
    return rows * rowHeight();
}

void ComboBox::changeList() {
    const double w = width(), rh = rowHeight();
    const int size = itemSize_;
    const std::uint32_t color = itemColors_[2];
    // The row maker captures copies, not the combo, so it stays valid on its own but keeps the
    // sizes and colour of this call. A later change reaches new rows only through another
    // changeList.
    list_->setItemRender([w, rh, size, color] {
        auto row = Component::create<Box>();
        // The whole row takes presses, not only the glyphs of its text.
        row->graphics().beginFill(0, 0);
        row->graphics().drawRect(0, 0, w - 2, rh);
        row->graphics().endFill();
        auto label = Component::create<Label>();
        // onRowMouse finds the label by this name, and the items built in changeItem use it as
        // their key; change all three together.
        label->setName("label");
        label->setWidth(w - 2);
        label->setSize(size);
        label->setHeight(rh);
        label->setColor(color);
        label->setX(1);
        row->addChild(label);
        return row;
    });
    list_->setRepeatY(visibleNum_);
    scrollBar_->setX(w - scrollBar_->width() - 1);
    list_->refresh();
}

void ComboBox::changeItem() {
    // A queued changeList is run ahead of its turn, so the data below goes into rows of the
    // current width and style.
    exeCallLater(&ComboBox::changeList);
    const double h = dropHeight();
    scrollBar_->setHeight(h - 2);
    auto& g = list_->graphics();
    g.clear();
    g.lineStyle(1, itemColors_[3]);
    g.beginFill(itemColors_[4]);
    g.drawRect(0, 0, width() - 1, h);
    g.endFill();
    platform::data::ValueArray items;
    for (const auto& l : labels_)
        items.push_back(Value::object({{"label", Value(l)}}));
    list_->setArray(items);
}

void ComboBox::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    // Stored before the list is told: if the list answers with SELECT, onListSelect comes back
    // with the same index and returns at the check above.
    selectedIndex_ = index;
    list_->setSelectedIndex(index);
    // An index outside the labels is accepted and shows an empty face.
    button_->setLabel(selectedLabel().value_or(""));
    // Sent once the index, list and face agree, so a listener reads the new state. The handler
    // comes last.
    sendEvent(Event::CHANGE);
    sendEvent(Event::SELECT);
    if (selectHandler) selectHandler->executeWith(handlers::HandlerArgs{index});
}

std::optional<std::string> ComboBox::selectedLabel() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(labels_.size())) return std::nullopt;
    return labels_[static_cast<std::size_t>(selectedIndex_)];
}

// The first match wins among equal labels: with "a,b,b", "b" selects 1. A text not in the list
// clears the choice to -1.
void ComboBox::setSelectedLabel(const std::string& label) {
    auto it = std::find(labels_.begin(), labels_.end(), label);
    setSelectedIndex(it == labels_.end() ? -1 : static_cast<int>(it - labels_.begin()));
}

void ComboBox::setIsOpen(bool v) {
    if (v == isOpen_) return;
    auto* stage = App::stage();
    if (v && (!stage || !this->stage())) return;  // opens only on the stage
    isOpen_ = v;
    button_->setSelected(v);
    if (v) {
        // Has to come before the placing and scrolling below, which rely on the list holding the
        // current labels.
        exeCallLater(&ComboBox::changeItem);
        const auto p = localToGlobal({0, 0});
        const double below = p.y + button_->height();
        const double h = dropHeight();
        // A height set in the context takes precedence over that of the real stage.
        const double stageH = utils::Context::getInstance().stageHeight() > 0
                                  ? utils::Context::getInstance().stageHeight()
                                  : stage->stageHeight();
        // With the combo at y 500, a face 30 high and a stage of 600, a drop of 70 just fits and
        // opens at 530, while one of 120 would end at 650 and opens above, at 380.
        list_->setPosition(p.x, below + h <= stageH ? below : p.y - h);
        stage->addChild(list_);
        stage->addEventListener(MouseEvent::MOUSE_DOWN, this, &ComboBox::onStageDown);
        const int count = static_cast<int>(labels_.size());
        // Puts the chosen row first unless that would scroll past the end. With ten labels and six
        // visible, choice 2 scrolls to 2 and choice 7 to 4; no choice, or a list shorter than the
        // view, gives 0.
        list_->scrollTo(selectedIndex_ + visibleNum_ < count ? std::max(selectedIndex_, 0)
                                                             : std::max(count - visibleNum_, 0));
    } else {
        list_->remove();
        if (stage) stage->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ComboBox::onStageDown);
    }
}

// Deferred, so the list opens or closes after this press has been dealt with, onStageDown
// included.
void ComboBox::onButtonDown(MouseEvent&) {
    callLater(&ComboBox::toggle);
}

void ComboBox::onStageDown(MouseEvent& e) {
    auto* t = dynamic_cast<const DisplayObject*>(e.target());
    // Presses on the face are left to toggle: closing here would make the queued toggle open the
    // list again. A press on the list's bare content closes it, though it lies within the list; a
    // target that is no display object counts as outside.
    if (t == list_->content().get() || (!within(t, button_.get()) && !within(t, list_.get())))
        setIsOpen(false);
}

void ComboBox::onGone(Event&) {
    // A drop-down left open on the stage would outlive its combo's place.
    setIsOpen(false);
}

void ComboBox::onListSelect(Event&) {
    setSelectedIndex(list_->selectedIndex());
}

void ComboBox::onRowMouse(MouseEvent* e, int index) {
    if (!e) return;
    auto cell = list_->getCell(index);
    auto label = cell ? std::dynamic_pointer_cast<Label>(cell->getChildByName("label")) : nullptr;
    // A row without a cell or label skips the colouring, but a click on it still closes the list.
    if (label) {
        const bool over = e->type() == MouseEvent::ROLL_OVER;
        // A click restores the plain look just as rolling out does, so the row is not left
        // highlighted when the list closes under the pointer.
        if (over || e->type() == MouseEvent::ROLL_OUT || e->type() == MouseEvent::CLICK) {
            label->setBackground(over);
            label->setBackgroundColor(itemColors_[0]);
            label->setColor(over ? itemColors_[1] : itemColors_[2]);
        }
    }
    if (e->type() == MouseEvent::CLICK) setIsOpen(false);
}

void ComboBox::setVisibleNum(int v) {
    visibleNum_ = v;
    callLater(&ComboBox::changeList);
}

void ComboBox::setItemSize(int v) {
    itemSize_ = v;
    callLater(&ComboBox::changeList);
}

// Entries replace colours by position: "0,255" sets the first two and leaves the other three. An
// entry that is not a number keeps the colour it had, and entries past the fifth are ignored.
void ComboBox::setItemColors(const std::string& colors) {
    const auto given = split(colors);
    for (std::size_t i = 0; i < given.size() && i < itemColors_.size(); ++i) {
        const double c = ValueConvert::parseNumber(given[i]);
        if (!std::isnan(c)) itemColors_[i] = ValueConvert::toUint32(c);
    }
    callLater(&ComboBox::changeList);
}

void ComboBox::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    button_->setSkin(v);
    // The combo measures as its face alone; the drop-down never adds to its size.
    contentWidth_ = button_->width();
    contentHeight_ = button_->height();
    callLater(&ComboBox::changeList);
}

void ComboBox::setScrollBarSkin(const std::string& v) {
    scrollBar_->setSkin(v);
}

void ComboBox::setWidth(double v) {
    Component::setWidth(v);
    button_->setWidth(v);
    // Both the box and its rows depend on the width. The order of these two calls does not matter,
    // as changeItem runs a queued changeList first.
    callLater(&ComboBox::changeItem);
    callLater(&ComboBox::changeList);
}

void ComboBox::setHeight(double v) {
    Component::setHeight(v);
    button_->setHeight(v);
}

// A number or string is taken as an index, so "2" selects the third label; an array replaces the
// labels, and an empty one removes them. Other values go to the base class.
void ComboBox::setDataSource(const Value& v) {
    if (v.isNumber() || v.isString()) {
        setSelectedIndex(ValueConvert::toInt32(ValueConvert::toReal(v)));
        return;
    }
    if (v.isArray()) {
        std::string joined;
        for (std::size_t i = 0; i < v.size(); ++i)
            joined += (i ? "," : "") + ValueConvert::toText(v[i]);
        setLabels(joined);
        return;
    }
    Component::setDataSource(v);
}

const PropertyTable& ComboBox::properties() const {
    // Built once and shared by all combos, so the entries work on the object passed in and capture
    // no instance.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using C = ComboBox;
        // Copied into the entries that use it, since the table outlives this initializer.
        auto toInt = [](const Value& v) { return ValueConvert::toInt32(v.asNumber()); };
        p.add<C>("skin", PropKind::Text, [](C& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<C>("labels", PropKind::Text, [](C& c, const Value& v) { c.setLabels(v.asString()); });
        p.add<C>("selectedIndex", PropKind::Int,
                 [toInt](C& c, const Value& v) { c.setSelectedIndex(toInt(v)); });
        p.add<C>("selectedLabel", PropKind::Text,
                 [](C& c, const Value& v) { c.setSelectedLabel(v.asString()); });
        p.add<C>("visibleNum", PropKind::Int, [toInt](C& c, const Value& v) { c.setVisibleNum(toInt(v)); });
        p.add<C>("itemSize", PropKind::Int, [toInt](C& c, const Value& v) { c.setItemSize(toInt(v)); });
        p.add<C>("itemColors", PropKind::Text, [](C& c, const Value& v) { c.setItemColors(v.asString()); });
        p.add<C>("scrollBarSkin", PropKind::Text,
                 [](C& c, const Value& v) { c.setScrollBarSkin(v.asString()); });
        // From here on the entries style the face button and leave the rows alone.
        p.add<C>("sizeGrid", PropKind::Text,
                 [](C& c, const Value& v) { c.button()->setSizeGrid(v.asString()); });
        p.add<C>("stateNum", PropKind::Int,
                 [toInt](C& c, const Value& v) { c.button()->setStateNum(toInt(v)); });
        p.add<C>("labelColors", PropKind::Text,
                 [](C& c, const Value& v) { c.button()->setLabelColors(v.asString()); });
        p.add<C>("labelMargin", PropKind::Text,
                 [](C& c, const Value& v) { c.button()->setLabelMargin(v.asString()); });
        p.add<C>("labelStroke", PropKind::Text,
                 [](C& c, const Value& v) { c.button()->setLabelStroke(v.asString()); });
        p.add<C>("labelSize", PropKind::Real,
                 [](C& c, const Value& v) { c.button()->setLabelSize(v.asNumber()); });
        p.add<C>("labelBold", PropKind::Bool,
                 [](C& c, const Value& v) { c.button()->setLabelBold(v.asBool()); });
        p.add<C>("labelFont", PropKind::Text,
                 [](C& c, const Value& v) { c.button()->setLabelFont(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
