#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawnBounds.h"
#include "platform/display/NodeCount.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

bool isBroadcastType(const std::string& t) {
    using events::Event;
    return t == Event::ENTER_FRAME || t == Event::EXIT_FRAME || t == Event::RENDER || t == Event::ACTIVATE ||
           t == Event::DEACTIVATE;
}

// The nodes listening for one broadcast type, in order of first listening. A node that stops
// leaves a hole, found through its place, so that adding and removing cost the same at any
// length; the holes are closed once they are half the list.
struct Listening {
    std::vector<DisplayObject*> nodes;
    std::unordered_map<const DisplayObject*, std::size_t> at;

    bool add(DisplayObject* node) {
        if (!at.emplace(node, nodes.size()).second) return false;
        nodes.push_back(node);
        return true;
    }
    bool remove(const DisplayObject* node) {
        const auto found = at.find(node);
        if (found == at.end()) return false;
        nodes[found->second] = nullptr;
        at.erase(found);
        if (nodes.size() >= 16 && at.size() * 2 < nodes.size()) close();
        return true;
    }
    void close() {
        std::erase(nodes, nullptr);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            at[nodes[i]] = i;
    }
};

// One event sent again to each listener: its dispatch state cleared in between instead of a copy
// made per listener.
struct Resend : events::Event {
    static constexpr auto clear = &Resend::resetDispatchState;
};

// Nodes listening for broadcast events, per type.
struct BroadcastRegistry {
    std::map<std::string, Listening, std::less<>> byType;
    // Per running broadcast (nested ones too), the nodes gone since it took its snapshot of the
    // lists; kept only then, so that making and freeing a node (an island has hundreds of
    // thousands) touches no shared table.
    std::vector<std::unordered_set<const DisplayObject*>*> running;
    // How many of the lists hold each listed node: a node in none (nearly all of them) is not
    // looked for in lists as long as the playing clips when it goes.
    std::unordered_map<DisplayObject*, std::uint32_t> listedIn;
};

BroadcastRegistry& registry() {
    static BroadcastRegistry r;
    return r;
}

std::uint64_t nodesPlaced = 0;
std::uint64_t nodesLiving = 0;

}  // namespace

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
    auto& r = registry();
    for (auto* gone : r.running)
        gone->insert(this);
    if (auto listed = r.listedIn.find(this); listed != r.listedIn.end()) {
        r.listedIn.erase(listed);
        for (auto& [type, list] : r.byType)
            list.remove(this);
    }
    if (!rare_) return;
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
    if (!isBroadcastType(type)) return;
    auto& r = registry();
    auto& list = r.byType[type];
    if (count > 0 && list.add(this)) ++r.listedIn[this];
    if (count == 0 && list.remove(this))
        if (auto listed = r.listedIn.find(this); listed != r.listedIn.end() && --listed->second == 0)
            r.listedIn.erase(listed);
}

void DisplayObject::broadcast(events::Event& event, bool onStageOnly) {
    auto& r = registry();
    auto found = r.byType.find(event.type());
    if (found == r.byType.end()) return;
    std::vector<DisplayObject*> snapshot = found->second.nodes;
    std::unordered_set<const DisplayObject*> gone;
    struct Running {
        BroadcastRegistry& r;
        Running(BroadcastRegistry& reg, std::unordered_set<const DisplayObject*>& g) : r(reg) {
            r.running.push_back(&g);
        }
        ~Running() { r.running.pop_back(); }
    } running(r, gone);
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

void DisplayObject::setScaleX(double v) {
    if (!std::isfinite(v)) return;
    rareFields().scaleX = v;
    rebuildMatrix();
    sizeChanged();
}

void DisplayObject::setScaleY(double v) {
    if (!std::isfinite(v)) return;
    rareFields().scaleY = v;
    rebuildMatrix();
    sizeChanged();
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    // Kept in -180..180 as the runtime reports it.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    rareFields().rotation = r;
    rebuildMatrix();
}

void DisplayObject::rebuildMatrix() {
    const RareFields& e = rareFields();
    double rad = e.rotation * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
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
    drawn::placementChanged(this);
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
    drawn::contentChanged(parent_);
    drawn::contentChanged(p);
    if (p) ++nodesPlaced;
    for (std::size_t which = 0; which < 2; ++which) {
        const auto mine = static_cast<std::int64_t>(stageListeners_[which]);
        if (mine == 0) continue;
        if (parent_) parent_->countStageListeners(which, -mine);
        if (p) static_cast<DisplayObject*>(p)->countStageListeners(which, mine);
    }
    parent_ = p;
}

void DisplayObject::setStageInternal(Stage* s) {
    Stage* old = stage_;
    if (old == s) return;
    stage_ = s;
    onStageChanged(old, s);
}

}  // namespace platform::display
