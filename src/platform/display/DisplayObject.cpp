#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawnBounds.h"
#include "platform/display/NodeCount.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

// One event sent again to each listener: its dispatch state cleared in between instead of a copy
// made per listener.
struct Resend : events::Event {
    static constexpr auto clear = &Resend::resetDispatchState;
};

std::uint64_t nodesPlaced = 0;
std::uint64_t nodesLiving = 0;

}  // namespace

// The nodes listening for each broadcast type, in order of first listening. Each listed node keeps
// its place, so that joining and leaving a list cost the same at any length and touch only the
// node and its slot: a node that stops leaves a hole. The holes are closed by the next broadcast,
// which reaches every listed node anyway, or once they are three quarters of the list, so that
// many leaving between two broadcasts do not walk the list again and again.
struct BroadcastLists {
    static constexpr std::string_view types[] = {events::Event::ENTER_FRAME, events::Event::EXIT_FRAME,
                                                 events::Event::RENDER, events::Event::ACTIVATE,
                                                 events::Event::DEACTIVATE};
    static_assert(std::size(types) == std::extent_v<decltype(DisplayObject::RareFields::broadcastPlace)>);

    struct List {
        std::vector<DisplayObject*> nodes;
        std::size_t listed = 0;
    };
    List lists[std::size(types)];
    // Per running broadcast (nested ones too), the nodes gone since it took its snapshot of the
    // list; kept only then, so that making and freeing a node (an island has hundreds of
    // thousands) touches no shared table.
    std::vector<std::unordered_set<const DisplayObject*>*> running;

    // Never freed: nodes held by other static objects go after any static here would, and leave
    // their lists then.
    static BroadcastLists& get() {
        static auto* r = new BroadcastLists();
        return *r;
    }
    static int indexOf(std::string_view type) {
        for (std::size_t i = 0; i < std::size(types); ++i)
            if (type == types[i]) return static_cast<int>(i);
        return -1;
    }
    void list(DisplayObject& node, std::size_t which) {
        auto& place = node.rareFields().broadcastPlace[which];
        if (place != 0) return;
        auto& l = lists[which];
        l.nodes.push_back(&node);
        place = static_cast<std::uint32_t>(l.nodes.size());
        ++l.listed;
    }
    void unlist(DisplayObject& node, std::size_t which) {
        if (!node.rare_) return;
        auto& place = node.rare_->broadcastPlace[which];
        if (place == 0) return;
        auto& l = lists[which];
        l.nodes[place - 1] = nullptr;
        place = 0;
        --l.listed;
        if (l.nodes.size() >= 16 && l.listed * 4 < l.nodes.size()) close(which);
    }
    void close(std::size_t which) {
        auto& nodes = lists[which].nodes;
        std::erase(nodes, nullptr);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->rare_->broadcastPlace[which] = static_cast<std::uint32_t>(i + 1);
    }
};

std::uint64_t displayObjectsPlaced() {
    return nodesPlaced;
}

std::uint64_t displayObjectsLiving() {
    return nodesLiving;
}

DisplayObject::DisplayObject() {
    ++nodesLiving;
}

const DisplayObject::RareFields& DisplayObject::noRareFields() {
    static const RareFields none;
    return none;
}

DisplayObject::RareFields& DisplayObject::rareFields() {
    if (!rare_) rare_ = std::make_unique<RareFields>();
    return *rare_;
}

void DisplayObject::refreshPlainAppearance() {
    const RareFields* e = rare_.get();
    plain_ = !e || (e->colorTransform.isIdentity() && e->filters.empty() && !e->mask && !e->maskOwner &&
                    !e->scrollRect);
}

DisplayObject::~DisplayObject() {
    --nodesLiving;
    drawn::forget(this);
    auto& lists = BroadcastLists::get();
    for (auto* gone : lists.running)
        gone->insert(this);
    if (!rare_) return;
    for (std::size_t which = 0; which < std::size(rare_->broadcastPlace); ++which)
        lists.unlist(*this, which);
    if (auto& m = rare_->mask; m && m->rare_ && m->rare_->maskOwner == this) {
        m->rare_->maskOwner = nullptr;
        m->refreshPlainAppearance();
    }
    if (DisplayObject* owner = rare_->maskOwner; owner && owner->rare_ && owner->rare_->mask.get() == this) {
        owner->rare_->mask.reset();
        owner->refreshPlainAppearance();
    }
}

void DisplayObject::listenerCountChanged(const std::string& type, std::size_t count) {
    using events::Event;
    if (type == Event::ADDED_TO_STAGE || type == Event::REMOVED_FROM_STAGE) {
        const std::size_t which = type == Event::ADDED_TO_STAGE ? 0 : 1;
        const auto bit = static_cast<std::uint8_t>(1u << which);
        const bool had = rare_ && (rare_->ownStageListening & bit) != 0;
        if (had == (count > 0)) return;
        auto& own = rareFields().ownStageListening;
        own = static_cast<std::uint8_t>(own ^ bit);
        countStageListeners(which, had ? -1 : 1);
        return;
    }
    if (type == Event::REMOVED || type == Event::ADDED) {
        if (count == 0 && !rare_) return;
        const unsigned bit = type == Event::ADDED ? 8u : 4u;
        auto& own = rareFields().ownStageListening;
        own = static_cast<std::uint8_t>(count > 0 ? own | bit : own & ~bit);
        return;
    }
    const int which = BroadcastLists::indexOf(type);
    if (which < 0) return;
    auto& lists = BroadcastLists::get();
    if (count > 0)
        lists.list(*this, std::size_t(which));
    else
        lists.unlist(*this, std::size_t(which));
}

void DisplayObject::broadcast(events::Event& event, bool onStageOnly) {
    const int which = BroadcastLists::indexOf(event.type());
    if (which < 0) return;
    auto& lists = BroadcastLists::get();
    const auto& list = lists.lists[which];
    if (list.listed == 0) return;
    if (list.listed < list.nodes.size()) lists.close(std::size_t(which));
    std::vector<DisplayObject*> snapshot = list.nodes;
    std::unordered_set<const DisplayObject*> gone;
    struct Running {
        BroadcastLists& r;
        Running(BroadcastLists& reg, std::unordered_set<const DisplayObject*>& g) : r(reg) {
            r.running.push_back(&g);
        }
        ~Running() { r.running.pop_back(); }
    } running(lists, gone);
    std::unique_ptr<events::Event> copy;
    for (DisplayObject* node : snapshot) {
        // A listener may have destroyed nodes later in the list (and a new node may stand at the
        // address of one: it was not listed when this broadcast began).
        if (!node || (!gone.empty() && gone.contains(node))) continue;
        if (onStageOnly && !node->stage_) continue;
        auto keep = node->weak_from_this().lock();
        if (copy)
            ((*copy).*Resend::clear)();
        else
            copy = event.clone();
        node->dispatchEvent(*copy);
    }
}

void DisplayObject::setX(double v) {
    if (!std::isfinite(v)) return;
    const double placed = placedAt({v, matrix_.ty}).x;
    if (!std::isfinite(placed)) return;
    matrix_.tx = placed;
    drawn::placementChanged(this);
    placementChanged();
}

void DisplayObject::setY(double v) {
    if (!std::isfinite(v)) return;
    const double placed = placedAt({matrix_.tx, v}).y;
    if (!std::isfinite(placed)) return;
    matrix_.ty = placed;
    drawn::placementChanged(this);
    placementChanged();
}

// A scale or rotation set to what a node without its rare fields reads makes no block.
void DisplayObject::setScaleX(double v) {
    if (!std::isfinite(v)) return;
    if (rare_ || v != 1) rareFields().scaleX = v;
    rebuildMatrix();
    sizeChanged();
}

void DisplayObject::setScaleY(double v) {
    if (!std::isfinite(v)) return;
    if (rare_ || v != 1) rareFields().scaleY = v;
    rebuildMatrix();
    sizeChanged();
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    // Kept in -180..180 as the runtime reports it.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    if (rare_ || r != 0) rareFields().rotation = r;
    rebuildMatrix();
}

void DisplayObject::rebuildMatrix() {
    const RareFields& e = rare_ ? *rare_ : noRareFields();
    double rad = e.rotation * std::numbers::pi / 180.0;
    // Most nodes never turn: the sine of a zero is that zero (its sign kept), its cosine 1.
    double cs = 1, sn = rad;
    if (rad != 0) {
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    matrix_.a = e.scaleX * cs;
    matrix_.b = e.scaleX * sn;
    matrix_.c = -e.scaleY * sn;
    matrix_.d = e.scaleY * cs;
    drawn::placementChanged(this);
}

void DisplayObject::setTransformMatrix(const Matrix& m) {
    matrix_ = m;
    drawn::placementChanged(this);
    RareFields& e = rareFields();
    e.scaleX = std::hypot(m.a, m.b);
    e.scaleY = std::hypot(m.c, m.d);
    if (m.determinant() < 0) e.scaleY = -e.scaleY;
    e.rotation = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    placementChanged();
}

void DisplayObject::invalidate() {
    ++revision_;
    if (drawnRecord_) drawn::revised(this);
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    drawn::noteChange(this);
    if (!rare_ && ct.isIdentity()) {
        invalidate();
        return;
    }
    rareFields().colorTransform = ct;
    refreshPlainAppearance();
    invalidate();
}

void DisplayObject::setAlpha(double v) {
    if (std::isnan(v)) return;
    alpha_ = std::clamp(v, 0.0, 1.0);
    drawn::noteChange(this);
}

void DisplayObject::setVisible(bool v) {
    const bool was = visible_;
    visible_ = v;
    // A list shows each of its cells again at every render: the same visibility moves no box.
    if (v != was) drawn::placementChanged(this);
    visibilityChanged(was);
}

Matrix DisplayObject::localMatrix() const {
    if (plain_ || !rare_->scrollRect) return matrix_;
    const Rectangle& scroll = *rare_->scrollRect;
    Matrix m(1, 0, 0, 1, -scroll.x, -scroll.y);
    m.concat(matrix_);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m.concat(p->localMatrix());
    return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct;
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* p = this; p; p = p->parent_)
        chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ColorTransform own = (*it)->colorTransform();
        own.alphaMultiplier *= (*it)->alpha_;
        ct.concat(own);
    }
    return ct;
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* n = this;
    while (n->parent_)
        n = n->parent_;
    return const_cast<DisplayObject*>(n);
}

events::EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

std::vector<std::shared_ptr<BitmapFilter>> DisplayObject::filters() const {
    std::vector<std::shared_ptr<BitmapFilter>> out;
    for (auto& f : filtersRef())
        out.push_back(f ? f->clone() : nullptr);
    return out;
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& f) {
    if (rare_ || !f.empty()) {
        auto& filters = rareFields().filters;
        filters.clear();
        for (auto& x : f)
            if (x) filters.push_back(x->clone());
        refreshPlainAppearance();
    }
    invalidate();
    drawn::contentChanged(this);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;
    // The mask may be off the stage, where its own changes go uncounted.
    drawn::noteChange(this);
    // A mask is left out of its parent's bounds.
    drawn::placementChanged(mask().get());
    drawn::placementChanged(m.get());
    if (!rare_ && !m) return;
    auto& mine = rareFields().mask;
    if (mine && mine->rare_ && mine->rare_->maskOwner == this) {
        mine->rare_->maskOwner = nullptr;
        mine->refreshPlainAppearance();
    }
    mine = std::move(m);
    if (mine) {
        RareFields& theirs = mine->rareFields();
        if (DisplayObject* other = theirs.maskOwner; other && other != this) {
            other->rare_->mask.reset();
            other->refreshPlainAppearance();
        }
        theirs.maskOwner = this;
        mine->refreshPlainAppearance();
    }
    refreshPlainAppearance();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
    if (r && (!std::isfinite(r->x) || !std::isfinite(r->y) || !std::isfinite(r->width) ||
              !std::isfinite(r->height)))
        return;
    if (rare_ || r) {
        rareFields().scrollRect = r;
        refreshPlainAppearance();
    }
    drawn::contentChanged(this);
}

Rectangle DisplayObject::localBounds() const {
    Rectangle b = contentBounds();
    if (auto& scroll = scrollRect()) b = b.intersection(*scroll);
    if (auto& m = mask()) b = b.intersection(m->getBounds(this));
    return b;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    Rectangle b = localBounds();
    // An empty node still has a position: a zero-size rectangle at its origin.
    if (b.isEmpty()) b = Rectangle(0, 0, 0, 0);
    if (space == this) return b;
    Matrix m = concatenatedMatrix();
    if (space) m.concat(space->concatenatedMatrix().inverted());
    return m.transformRect(b);
}

double DisplayObject::width() const {
    Rectangle b = localBounds();
    if (b.isEmpty()) return 0;
    return localMatrix().transformRect(b).width;
}

double DisplayObject::height() const {
    Rectangle b = localBounds();
    if (b.isEmpty()) return 0;
    return localMatrix().transformRect(b).height;
}

void DisplayObject::setWidth(double v) {
    if (!std::isfinite(v)) return;
    Rectangle b = localBounds();
    if (b.width <= 0) return;
    double sign = scaleX() < 0 ? -1 : 1;
    setScaleX(sign * v / b.width);
}

void DisplayObject::setHeight(double v) {
    if (!std::isfinite(v)) return;
    Rectangle b = localBounds();
    if (b.height <= 0) return;
    double sign = scaleY() < 0 ? -1 : 1;
    setScaleY(sign * v / b.height);
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    Matrix m = concatenatedMatrix();
    if (!m.invert()) return {0, 0};
    return m.transformPoint(p);
}

double DisplayObject::mouseX() const {
    if (!stage_) return 0;
    return globalToLocal({stage_->pointerX(), stage_->pointerY()}).x;
}

double DisplayObject::mouseY() const {
    if (!stage_) return 0;
    return globalToLocal({stage_->pointerX(), stage_->pointerY()}).y;
}

bool DisplayObject::clipAccepts(const Point& local) const {
    if (plain_) return true;
    if (auto& scroll = rare_->scrollRect; scroll && !scroll->containsPoint(local)) return false;
    if (auto& m = rare_->mask) {
        // The mask is tested in its own space, wherever it sits in the tree.
        Point inMask = m->globalToLocal(localToGlobal(local));
        if (!m->hitTestLocal(inMask)) return false;
    }
    return true;
}

bool DisplayObject::hitTestLocal(const Point& local) const {
    if (!clipAccepts(local)) return false;
    return hitContent(local);
}

DisplayObject* DisplayObject::hitInteractive(const Point& parentPoint) {
    if (!visible_ || isMask()) return nullptr;
    Matrix inv = localMatrix();
    if (!inv.invert()) return nullptr;
    Point local = inv.transformPoint(parentPoint);
    if (!mouseEnabled_ || !isInteractive()) return nullptr;
    return hitTestLocal(local) ? this : nullptr;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        Rectangle b = getBounds(nullptr);
        return stageX >= b.x && stageY >= b.y && stageX <= b.right() && stageY <= b.bottom() && !b.isEmpty();
    }
    Point local = globalToLocal({stageX, stageY});
    return hitTestLocal(local);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

void DisplayObject::render(RenderContext&, const Matrix&, const ColorTransform&) const {}

void DisplayObject::countStageListeners(std::size_t which, std::int64_t delta) {
    for (DisplayObject* n = this; n; n = n->parent_)
        n->stageListeners_[which] = static_cast<std::uint32_t>(n->stageListeners_[which] + delta);
}

void DisplayObject::setParentInternal(DisplayObjectContainer* p) {
    if (p == parent_) return;
    // For no parent the bounds would only settle, which the other call does first.
    if (parent_) drawn::contentChanged(parent_);
    if (p) drawn::contentChanged(p);
    if (p) ++nodesPlaced;
    for (std::size_t which = 0; which < 2; ++which) {
        const auto mine = static_cast<std::int64_t>(stageListeners_[which]);
        if (mine == 0) continue;
        if (parent_) parent_->countStageListeners(which, -mine);
        if (p) static_cast<DisplayObject*>(p)->countStageListeners(which, mine);
    }
    parent_ = p;
    drawn::parentChanged(this);
}

void DisplayObject::setStageInternal(Stage* s) {
    Stage* old = stage_;
    if (old == s) return;
    stage_ = s;
    onStageChanged(old, s);
}

}  // namespace platform::display
