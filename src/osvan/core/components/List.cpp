/*
 * Shows an array of items through a limited set of cells: cell n shows item startIndex_ + n.
 * Changes to the template, repeats, gaps or size defer rebuild, which makes the cells; new items
 * or a new start defer renderItems, which fills them. setArray and the cell getters first run a
 * rebuild that is still waiting, since page size and cells depend on it. The scroll bar drives
 * onScrollChange, which turns its value into a first item and an offset inside the line. Without a
 * template, initItems takes over cells that are already children, by name.
 */
#include "osvan/core/components/List.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "App.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/HScrollBar.h"
#include "osvan/core/components/VScrollBar.h"
#include "osvan/core/components/View.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/Point.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using platform::events::MouseEvent;
using utils::PropKind;

namespace {

constexpr const char* kReporter = "osvan.core.components::List";
constexpr const char* kCellEvents[] = {MouseEvent::CLICK, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT,
                                       MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP};

std::shared_ptr<Clip> selectBoxOf(Box& cell) {
    return std::dynamic_pointer_cast<Clip>(cell.getChildByName("selectBox"));
}

}  // namespace

List::List() = default;

List::~List() {
    // The bar and the cells are shared and may live on, so neither may keep a listener on this
    // list.
    detachScrollBar();
    for (auto& c : cells_)
        listenCell(*c, false);
}

void List::createChildren() {
    Box::createChildren();
    content_ = Component::create<Box>();
    content_->setName("content");
    addChild(content_);
}

bool List::keepsChild(const platform::display::DisplayObject& child) const {
    return &child == content_.get() || (scrollBar_ && &child == scrollBar_.get());
}

void List::setItemRender(pugi::xml_node xml) {
    renderXml_ = xml;
    // makeCell prefers the factory, so a factory left from before would hide the new XML template.
    renderFactory_ = nullptr;
    // A new template is measured again: its cells may be of another size.
    cellSize_ = kUnset;
    callLater(&List::rebuild);
}

void List::setItemRender(CellFactory factory) {
    renderFactory_ = std::move(factory);
    renderXml_ = {};
    cellSize_ = kUnset;
    callLater(&List::rebuild);
}

// Gives null without a template, when the template yields nothing or when it yields something
// other than a box; callers must test for it.
std::shared_ptr<Box> List::makeCell() {
    std::shared_ptr<Component> c;
    if (renderFactory_)
        c = renderFactory_();
    else if (renderXml_)
        c = View::createComp(renderXml_);
    auto box = std::dynamic_pointer_cast<Box>(c);
    if (c && !box) App::log().error(kReporter, "item template is not a box");
    return box;
}

// A repeat that was set wins, then the count rebuild worked out from the explicit size, then 1.
// The result is never below 1, so it can serve as a divisor.
int List::effRepeatX() const {
    return repeatX_ > 0 ? repeatX_ : compX_ > 0 ? compX_ : 1;
}

int List::effRepeatY() const {
    return repeatY_ > 0 ? repeatY_ : compY_ > 0 ? compY_ : 1;
}

// True gives the number of lines in view, false the items in one line. A vertical list of 3
// columns and 5 rows answers 5 for true and 3 for false; a horizontal one answers 3 for true and 5
// for false.
int List::getDirRepeat(bool across) const {
    return (vertical_ != across) ? effRepeatX() : effRepeatY();
}

// The flag runs the other way here than in getDirRepeat: false gives the gap between lines, along
// the scroll axis, and true the gap between items inside a line.
int List::getDirSpace(bool across) const {
    return (vertical_ != across) ? spaceY_ : spaceX_;
}

void List::listenCell(Box& cell, bool on) {
    for (const char* type : kCellEvents) {
        if (on)
            cell.addEventListener(type, this, &List::onCellMouse);
        else
            cell.removeEventListener(type, this, &List::onCellMouse);
    }
    // A tap anywhere on a cell is the cell's: where its pictures let taps through (for a drag of
    // the list) the cell itself takes them, instead of the list's own surface below.
    if (on && cell.graphics().empty() && cell.width() > 0 && cell.height() > 0) {
        cell.graphics().beginFill(0, 0);
        cell.graphics().drawRect(0, 0, cell.width(), cell.height());
        cell.graphics().endFill();
    }
}

void List::rebuild() {
    // Must come before the clearing below: cells taken over by initItems could not be made again.
    if (!renderXml_ && !renderFactory_) return;
    for (auto& c : cells_) {
        listenCell(*c, false);
        c->remove();
    }
    cells_.clear();

    // Adopts a bar that was added under this name, by replaceScrollBar for one. It comes before
    // the measuring because setScrollBar also sets vertical_, on which all sizes below depend.
    auto named = std::dynamic_pointer_cast<ScrollBar>(getChildByName("scrollBar"));
    if (named && named != scrollBar_) setScrollBar(named);

    // This cell is only measured and never added. If the template yields no box, the list is left
    // without cells.
    auto probe = makeCell();
    if (!probe) return;
    const double cellW = probe->width(), cellH = probe->height();
    // The size along the scroll axis is measured once for each template and then kept, so later
    // rebuilds use the same line size.
    if (std::isnan(cellSize_)) cellSize_ = vertical_ ? cellH : cellW;
    const double stepW = vertical_ ? cellW : cellSize_;
    const double stepH = vertical_ ? cellSize_ : cellH;

    // Without a set repeat, the explicit size decides the count, rounded up so that the area is
    // covered: a width of 250 with cells of 60 and gaps of 5 gives 250 / 65, so 4 columns, the
    // last one partly outside.
    if (repeatX_ < 1 && !std::isnan(explicitWidth()) && stepW + spaceX_ > 0)
        compX_ = static_cast<int>(std::ceil(explicitWidth() / (stepW + spaceX_)));
    if (repeatY_ < 1 && !std::isnan(explicitHeight()) && stepH + spaceY_ > 0)
        compY_ = static_cast<int>(std::ceil(explicitHeight() / (stepH + spaceY_)));

    // Without an explicit size the list is as large as its cells, with no gap after the last: 4
    // cells of 60 with gaps of 5 make 65 * 4 - 5 = 255.
    const double w =
        !std::isnan(explicitWidth()) ? explicitWidth() : (stepW + spaceX_) * effRepeatX() - spaceX_;
    const double h =
        !std::isnan(explicitHeight()) ? explicitHeight() : (stepH + spaceY_) * effRepeatY() - spaceY_;
    if (scrollBar_) {
        if (vertical_)
            scrollBar_->setHeight(h);
        else
            scrollBar_->setWidth(w);
    }
    setContentSize(w, h);

    // A scrolled list can show parts of two lines at its ends, so 5 lines in view need a sixth
    // cell line to fill the far end.
    const int lines = getDirRepeat(true) + (scrollBar_ ? 1 : 0);
    const int per = perLine();
    for (int k = 0; k < lines; ++k) {
        for (int l = 0; l < per; ++l) {
            auto cell = makeCell();
            if (!cell) return;
            if (vertical_)
                cell->setPosition(l * (spaceX_ + stepW), k * (spaceY_ + stepH));
            else
                cell->setPosition(k * (spaceX_ + stepW), l * (spaceY_ + stepH));
            // Cells are made line by line, so the number in the name is also the position in
            // cells_ and the distance from startIndex_.
            cell->setName("item" + std::to_string(k * per + l));
            content_->addChild(cell);
            listenCell(*cell, true);
            cells_.push_back(cell);
        }
    }
    // The new cells are empty and the page count may have changed, so the items are assigned again
    // and rendered now instead of later.
    if (assigned_) {
        setArray(platform::data::ValueArray(array_));
        exeCallLater(&List::renderItems);
    }
}

// Draws an unseen surface over the whole list, which takes the mouse between the cells. The
// content is clipped only when there is a bar, as only then is there an extra line to hide.
void List::setContentSize(double w, double h) {
    graphics().clear();
    graphics().beginFill(0xFF0000, 0);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
    content_->setWidth(w);
    content_->setHeight(h);
    if (scrollBar_) content_->setScrollRect(platform::display::Rectangle(0, 0, w, h));
}

void List::initItems() {
    if (renderXml_ || renderFactory_) return;
    // The names must run from item0 without a hole: with item0, item1 and item3 only the first two
    // become cells.
    for (int i = 0;; ++i) {
        auto cell = std::dynamic_pointer_cast<Box>(getChildByName("item" + std::to_string(i)));
        if (!cell) break;
        listenCell(*cell, true);
        cells_.push_back(cell);
    }
}

// Each assignment, also one from refresh or rebuild, clears the selection without sending CHANGE,
// but keeps the scroll place where it can.
void List::setArray(const platform::data::ValueArray& items) {
    exeCallLater(&List::rebuild);
    array_ = items;
    assigned_ = true;
    const int count = length();
    const int pageSize = effRepeatX() * effRepeatY();
    // A part page counts as a page: 10 items at 4 a page make 3.
    totalPage_ = static_cast<int>(std::ceil(double(count) / pageSize));
    selectedIndex_ = -1;
    // Shrunk data keeps the first shown item within the items.
    int start = startIndex_;
    // With 3 items a line, a start of 9 and 8 items left, the start becomes 7 / 3 * 3 = 6, the
    // beginning of the last line.
    if (count == 0)
        start = 0;
    else if (start >= count)
        start = (count - 1) / perLine() * perLine();
    startIndex_ = -1;
    setStartIndex(start);
    updateScrollRange();
}

void List::startOver(const platform::data::ValueArray& items) {
    // A throw still running would move the list away again. The empty assignment then brings the
    // start to 0, because setArray alone would keep the old place.
    stopTween();
    setArray({});
    scrollTo(0);
    setArray(items);
}

void List::updateScrollRange() {
    if (!scrollBar_) return;
    const int count = length();
    const int per = perLine();
    const int lines = static_cast<int>(std::ceil(double(count) / per));
    if (scrollBar_->autoHide()) scrollBar_->setVisible(totalPage_ > 1);
    scrollBar_->setScrollSize(cellSize_);
    if (lines > 0) {
        // The thumb takes the share of lines in view: 5 of 20 gives 0.25.
        scrollBar_->setThumbPercent(double(getDirRepeat(true)) / lines);
        const double window = vertical_ ? height() : width();
        // The range ends where the last line touches the far edge: 20 lines of 30 with gaps of 2
        // are 638 long, so a window of 158 leaves 480 to scroll.
        const double max = lines * cellSize_ + (lines - 1) * getDirSpace() - window;
        scrollBar_->setScroll(0, max, double(startIndex_) / per * lineStep());
    } else {
        // An emptied list scrolls no more: a range left from the old items would let it drift.
        scrollBar_->stopTween();
        scrollBar_->setScroll(0, 0, 0);
    }
}

void List::refresh() {
    setArray(platform::data::ValueArray(array_));
}

Value List::getItem(int index) const {
    if (index < 0 || index >= length()) return Value();
    return array_[static_cast<std::size_t>(index)];
}

void List::changeItem(int index, const Value& item) {
    if (index < 0 || index >= length()) return;
    array_[static_cast<std::size_t>(index)] = item;
    // The number of items stays the same, so one cell is enough and the scroll range, the start
    // and the selection are not touched.
    if (index >= startIndex_ && index < startIndex_ + static_cast<int>(cells_.size()))
        renderCell(static_cast<std::size_t>(index - startIndex_));
}

void List::addItem(const Value& item) {
    auto copy = array_;
    copy.push_back(item);
    setArray(copy);
}

void List::addItemAt(const Value& item, int index) {
    auto copy = array_;
    // An index out of range is pulled to the nearer end; one equal to the length appends.
    const int at = std::clamp(index, 0, length());
    copy.insert(copy.begin() + at, item);
    setArray(copy);
}

void List::deleteItem(int index) {
    if (index < 0 || index >= length()) return;
    array_.erase(array_.begin() + index);
    // Given the list's own items, the assignment keeps them as they are: no copy of a long list.
    setArray(array_);
}

void List::deleteAllItem() {
    // An empty assignment would mark the list as assigned, so a list that never had items is left
    // alone.
    if (!assigned_) return;
    setArray({});
}

const std::vector<std::shared_ptr<Box>>& List::cells() {
    exeCallLater(&List::rebuild);
    return cells_;
}

std::shared_ptr<Box> List::getCell(int index) {
    exeCallLater(&List::rebuild);
    // Null for an index before the first shown item. One beyond the last cell wraps round: with 6
    // cells and a start of 10, item 17 gives cell 1, which stands for item 11, so check that an
    // item is in view before relying on its cell.
    if (index < 0 || index < startIndex_ || cells_.empty()) return nullptr;
    return cells_[static_cast<std::size_t>(index - startIndex_) % cells_.size()];
}

void List::commitMeasure() {
    exeCallLater(&List::rebuild);
}

// Does not move the scroll bar; scrollTo does both. There is no upper limit, and cells past the
// last item are hidden by renderCell.
void List::setStartIndex(int index) {
    startIndex_ = std::max(index, 0);
    callLater(&List::renderItems);
}

void List::renderItems() {
    for (std::size_t n = 0; n < cells_.size(); ++n)
        renderCell(n);
    markSelection();
}

void List::renderCell(std::size_t n) {
    auto cell = cells_[n];
    const int index = startIndex_ + static_cast<int>(n);
    if (index < length()) {
        cell->setVisible(true);
        cell->setDataSource(array_[static_cast<std::size_t>(index)]);
    } else {
        cell->setVisible(false);
        // Clears the cell as well as hiding it, so it does not hold on to the item it showed
        // before.
        cell->setDataSource(Value());
    }
    // The event and the handler come after the data source, so what they change in the cell is not
    // overwritten by it.
    sendEvent("listRender", handlers::HandlerArgs{std::static_pointer_cast<Box>(cell), index});
    if (renderHandler) renderHandler->executeWith(handlers::HandlerArgs{cell, index});
}

void List::markSelection() {
    for (std::size_t n = 0; n < cells_.size(); ++n) {
        if (auto box = selectBoxOf(*cells_[n])) {
            // The selected cell shows its box at frame 1; frame 0 is used for roll-over and for
            // clicks while selecting is off.
            box->setVisible(selectedIndex_ == startIndex_ + static_cast<int>(n));
            box->setFrame(1);
        }
    }
}

void List::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    // Index and marks are changed before anyone is told, so listeners read the new state. Setting
    // the same index again tells nobody.
    selectedIndex_ = index;
    markSelection();
    sendEvent(Event::CHANGE);
    sendEvent(Event::SELECT);
    if (selectHandler) selectHandler->executeWith(handlers::HandlerArgs{index});
}

void List::setSelection(const Box* cell) {
    const int pos = positionOf(cell);
    // Null or a box that is not one of the cells clears the selection.
    setSelectedIndex(pos < 0 ? -1 : startIndex_ + pos);
}

int List::positionOf(const platform::events::EventDispatcher* cell) const {
    for (std::size_t n = 0; n < cells_.size(); ++n)
        if (cells_[n].get() == cell) return static_cast<int>(n);
    return -1;
}

void List::onCellMouse(MouseEvent& e) {
    // Looked up on each event, not stored with the cell, because scrolling moves cells to other
    // positions.
    const int pos = positionOf(e.currentTarget());
    if (pos < 0) return;
    auto cell = cells_[static_cast<std::size_t>(pos)];
    const int index = startIndex_ + pos;
    if (e.type() == MouseEvent::CLICK) {
        if (selectEnable_) {
            setSelectedIndex(index);
        } else if (auto box = selectBoxOf(*cell)) {
            box->setVisible(true);
            box->setFrame(0);
        }
    } else if ((e.type() == MouseEvent::ROLL_OVER || e.type() == MouseEvent::ROLL_OUT) &&
               index != selectedIndex_) {
        if (auto box = selectBoxOf(*cell)) {
            box->setVisible(e.type() == MouseEvent::ROLL_OVER);
            box->setFrame(0);
        }
    }
    if (mouseHandler) mouseHandler->executeWith(handlers::HandlerArgs{&e, index});
}

int List::getDropIndex(const Event& dragEvent) const {
    const auto* target = dynamic_cast<const platform::display::DisplayObject*>(dragEvent.target());
    for (std::size_t n = 0; n < cells_.size(); ++n) {
        const int index = startIndex_ + static_cast<int>(n);
        // Cells from here on have no item and are hidden, so a drop cannot be meant for them.
        if (index >= length()) break;
        // The drop may land on a picture or label deep inside a cell, so the parents are followed
        // upwards.
        for (const auto* d = target; d; d = d->parent())
            if (d == cells_[n].get()) return index;
    }
    return -1;
}

void List::scrollTo(int index) {
    // The start is set first, so that a CHANGE from the bar finds it in place and only adjusts the
    // clip. Item 6 with 3 a line is two line steps.
    setStartIndex(index);
    if (scrollBar_) scrollBar_->setValue(double(startIndex_) / perLine() * lineStep());
}

void List::stopTween() {
    if (scrollBar_) scrollBar_->stopTween();
}

void List::setPage(int v) {
    // Before the first assignment the page count is unknown, so the number is only remembered,
    // neither clamped nor shown.
    page_ = v;
    if (!assigned_) return;
    if (totalPage_ <= 0) {
        page_ = -1;
        setStartIndex(0);
        return;
    }
    page_ = std::clamp(v, 0, totalPage_ - 1);
    // Page 2 of a 3 by 5 list starts at item 30.
    setStartIndex(page_ * effRepeatX() * effRepeatY());
}

void List::onScrollChange(Event&) {
    if (!scrollBar_) return;
    auto moveCells = [this](int first) {
        // Scrolled by fewer lines than the cells hold: the cells that stay keep what they show (their
        // labels keep their laid-out text) and take the places of their new lines; only the lines that
        // come in are rendered. Cells that could overlap keep the full render, which keeps their order.
        const int per = perLine();
        // Counts the lines the cells really form; the size test below then refuses an incomplete
        // last line.
        const int lines = per > 0 ? static_cast<int>(cells_.size()) / per : 0;
        const int delta = first - std::max(startIndex_, 0);
        const int moved = per > 0 ? delta / per : 0;
        // The short way needs a move by whole lines that leaves at least one line in place. All
        // else goes through setStartIndex and a full render.
        if (first < 0 || moved == 0 || delta % per != 0 || std::abs(moved) >= lines ||
            cells_.size() != static_cast<std::size_t>(lines * per) || getDirSpace() < 0) {
            setStartIndex(first);
            return;
        }
        // Places belong to positions, not to cells, so they are noted before the cells change
        // order.
        std::vector<platform::display::Point> places;
        places.reserve(cells_.size());
        for (const auto& c : cells_)
            places.push_back({c->x(), c->y()});
        // With 6 lines of one cell, going from item 10 to 12 moves the first two cells to the end,
        // and only positions 4 and 5 are rendered, with items 16 and 17.
        const auto shift = static_cast<std::ptrdiff_t>(std::abs(moved) * per);
        if (moved > 0)
            std::rotate(cells_.begin(), cells_.begin() + shift, cells_.end());
        else
            std::rotate(cells_.rbegin(), cells_.rbegin() + shift, cells_.rend());
        for (std::size_t n = 0; n < cells_.size(); ++n) {
            cells_[n]->setPosition(places[n].x, places[n].y);
            // Keeps names in step with positions, as rebuild gave them.
            cells_[n]->setName("item" + std::to_string(n));
        }
        // renderCell reads this to find its item, so it is set first; setStartIndex would ask for
        // a full render as well.
        startIndex_ = first;
        const std::size_t from = moved > 0 ? cells_.size() - static_cast<std::size_t>(shift) : 0;
        for (std::size_t n = from; n < from + static_cast<std::size_t>(shift); ++n)
            renderCell(n);
        // A cell that came round may still carry the mark of the item it showed before.
        markSelection();
    };

    // A waiting rebuild can change the step and the cells, so it goes before any reckoning.
    exeCallLater(&List::rebuild);
    const double step = lineStep();
    // Also refuses NaN; the step is a divisor below.
    if (!(step > 0)) return;
    const double v = scrollBar_->value();
    const int first = static_cast<int>(std::floor(v / step)) * perLine();
    if (first != startIndex_) moveCells(first);
    auto r = content_->scrollRect().value_or(platform::display::Rectangle(0, 0, width(), height()));
    const double offset = std::fmod(v, step);
    r.x = vertical_ ? 0 : offset;
    r.y = vertical_ ? offset : 0;
    content_->setScrollRect(r);
}

// Leaves scrollBar_ set; callers replace or clear it themselves. The target is dropped only while
// it is still this list, as the bar may have been given another.
void List::detachScrollBar() {
    if (!scrollBar_) return;
    scrollBar_->removeEventListener(Event::CHANGE, this, &List::onScrollChange);
    if (scrollBar_->target() == this) scrollBar_->setTarget(nullptr);
    scrollBar_->stopTween();
}

void List::setScrollBar(const std::shared_ptr<ScrollBar>& bar) {
    if (bar == scrollBar_) return;
    // A replaced bar lets go of the list: it would otherwise go on dragging and throwing it.
    detachScrollBar();
    scrollBar_ = bar;
    if (!bar) return;
    // rebuild and replaceScrollBar find the bar by this name.
    bar->setName("scrollBar");
    addChild(bar);
    // The list must already be held by a shared pointer here, so this cannot be called from its
    // constructor.
    bar->setTarget(std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this()));
    bar->addEventListener(Event::CHANGE, this, &List::onScrollChange);
    vertical_ = bar->direction() == ScrollBar::VERTICAL;
}

void List::replaceScrollBar(const std::string& skin, bool vertical) {
    if (auto old = getChildByName("scrollBar")) {
        // The old bar has to go before the new one is added, or a lookup by name could still find
        // it.
        if (old == scrollBar_) detachScrollBar(), scrollBar_ = nullptr;
        removeChild(old.get());
    }
    std::shared_ptr<ScrollBar> bar;
    if (vertical) {
        bar = Component::create<VScrollBar>();
        bar->setRight(0);
    } else {
        bar = Component::create<HScrollBar>();
        bar->setBottom(0);
    }
    bar->setName("scrollBar");
    bar->setSkin(skin);
    addChild(bar);
    // The new bar is only a child so far; rebuild adopts it, which sets the target, the listener
    // and the direction.
    callLater(&List::rebuild);
}

void List::setVScrollBarSkin(const std::string& skin) {
    replaceScrollBar(skin, true);
}

void List::setHScrollBarSkin(const std::string& skin) {
    replaceScrollBar(skin, false);
}

// The stored number takes effect only in the deferred rebuild; a repeat below 1 means that the
// count follows the size.
#define LIST_REBUILD_SETTER(Name, field) \
    void List::set##Name(int v) {        \
        field = v;                       \
        callLater(&List::rebuild);       \
    }
LIST_REBUILD_SETTER(RepeatX, repeatX_)
LIST_REBUILD_SETTER(RepeatY, repeatY_)
LIST_REBUILD_SETTER(SpaceX, spaceX_)
LIST_REBUILD_SETTER(SpaceY, spaceY_)
#undef LIST_REBUILD_SETTER

void List::setWidth(double v) {
    Box::setWidth(v);
    // The count of cells, the length of the bar and the clip all follow the explicit size.
    callLater(&List::rebuild);
}

void List::setHeight(double v) {
    Box::setHeight(v);
    callLater(&List::rebuild);
}

// Lets a list be filled from outside data: a number or text selects an item, an array becomes the
// items, and anything else is left to Box.
void List::setDataSource(const Value& v) {
    if (v.isNumber() || v.isString()) {
        setSelectedIndex(utils::ValueConvert::toInt32(utils::ValueConvert::toReal(v)));
        return;
    }
    if (v.isArray()) {
        platform::data::ValueArray items;
        for (std::size_t i = 0; i < v.size(); ++i)
            items.push_back(v[i]);
        setArray(items);
        return;
    }
    Box::setDataSource(v);
}

const PropertyTable& List::properties() const {
    // Built on the first call and shared by all lists, so the setters take the list as an argument
    // and keep none.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using L = List;
        auto toInt = [](const Value& v) { return utils::ValueConvert::toInt32(v.asNumber()); };
        p.add<L>("repeatX", PropKind::Int, [toInt](L& c, const Value& v) { c.setRepeatX(toInt(v)); });
        p.add<L>("repeatY", PropKind::Int, [toInt](L& c, const Value& v) { c.setRepeatY(toInt(v)); });
        p.add<L>("spaceX", PropKind::Int, [toInt](L& c, const Value& v) { c.setSpaceX(toInt(v)); });
        p.add<L>("spaceY", PropKind::Int, [toInt](L& c, const Value& v) { c.setSpaceY(toInt(v)); });
        p.add<L>("selectEnable", PropKind::Bool, [](L& c, const Value& v) { c.setSelectEnable(v.asBool()); });
        p.add<L>("selectedIndex", PropKind::Int,
                 [toInt](L& c, const Value& v) { c.setSelectedIndex(toInt(v)); });
        p.add<L>("startIndex", PropKind::Int, [toInt](L& c, const Value& v) { c.setStartIndex(toInt(v)); });
        p.add<L>("page", PropKind::Int, [toInt](L& c, const Value& v) { c.setPage(toInt(v)); });
        p.add<L>("vScrollBarSkin", PropKind::Text,
                 [](L& c, const Value& v) { c.setVScrollBarSkin(v.asString()); });
        p.add<L>("hScrollBarSkin", PropKind::Text,
                 [](L& c, const Value& v) { c.setHScrollBarSkin(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
