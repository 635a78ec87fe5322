#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "platform/display/DrawnBounds.h"
#include "platform/display/RemovalEvents.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {

bool unheardRemovalSkipped = true;
bool unheardAdditionSkipped = true;
bool removalMarkSpared = true;

// An ancestor listens in the capture phase: it sees the event of every node below it. Only the
// ancestors that listen at all have their tables looked in.
bool capturedAbove(const DisplayObject& node, std::string_view type, bool added) {
    for (const DisplayObject* p = node.parent(); p; p = p->parent())
        if (p->listensForStage(added) && p->hasCaptureListener(type)) return true;
    return false;
}

// The node or one on its way up listens for "removed" (what willTrigger tells, from the nodes' own
// marks instead of a look-up in every ancestor's table).
bool removalHeard(const DisplayObject& node) {
    for (const DisplayObject* p = &node; p; p = p->parent())
        if (p->listensForRemoved()) return true;
    return false;
}

// The same for "added": the node or one on its way up listens for it.
bool additionHeard(const DisplayObject& node) {
    for (const DisplayObject* p = &node; p; p = p->parent())
        if (p->listensForAdded()) return true;
    return false;
}

// Stage events sent so far by the walks. Between two reads that agree no listener ran, so nobody
// listens anew or elsewhere and no node moved: what was learnt of the ancestors still holds.
std::uint64_t stageEventsSent = 0;

// What a walk knows of the capture listeners above a node: unknown, or whether there is one.
enum class Above : std::uint8_t { Unknown, Free, Captured };

// The event reaches a node's listeners and its ancestors' capture listeners only, so a node
// neither listens on is passed over, and a subtree in which nobody listens is not walked. The
// capture above a child is the parent's plus its own, as long as no listener ran since it was
// read; otherwise it is looked up from the child again.
void sendStageEvent(DisplayObject& node, const std::string& type, bool added, Above above) {
    bool captured = above == Above::Unknown ? capturedAbove(node, type, added) : above == Above::Captured;
    if (!captured && node.stageListenersBelow(added) == 0) return;
    if (captured || node.hasEventListener(type)) {
        ++stageEventsSent;
        events::Event e(type);
        node.dispatchEvent(e);
        // Its listeners may have listened anew above, or moved the node.
        captured = capturedAbove(node, type, added);
    }
    const bool capturedBelow = captured || (node.listensForStage(added) && node.hasCaptureListener(type));
    // Nobody below listens: no child is walked (the node's own listening is counted in its marks).
    if (!capturedBelow && node.stageListenersBelow(added) == (node.listensForStage(added) ? 1u : 0u)) return;
    auto* c = dynamic_cast<DisplayObjectContainer*>(&node);
    if (!c || c->children().empty()) return;
    // Held for the walk, as they were: listeners may rearrange the children. A view's node holds a
    // few, and those are held on the stack instead of in a list from the heap.
    constexpr std::size_t kFew = 8;
    const auto& now = c->children();
    std::array<DisplayObjectContainer::Ptr, kFew> few;
    std::vector<DisplayObjectContainer::Ptr> many;
    if (now.size() <= kFew)
        std::copy(now.begin(), now.end(), few.begin());
    else
        many = now;
    const std::span<const DisplayObjectContainer::Ptr> kids =
        many.empty() ? std::span<const DisplayObjectContainer::Ptr>(few.data(), now.size()) : many;
    const std::uint64_t known = stageEventsSent;
    const Above mine = capturedBelow ? Above::Captured : Above::Free;
    for (const auto& k : kids)
        if (k && k->parent() == c)
            sendStageEvent(*k, type, added, stageEventsSent == known ? mine : Above::Unknown);
}

// Made once, as the callers know which of the two they send: neither name is made nor compared
// for each node that joins or leaves the stage.
void sendStageEvent(DisplayObject& node, bool added) {
    static const std::string kAdded(events::Event::ADDED_TO_STAGE),
        kRemoved(events::Event::REMOVED_FROM_STAGE);
    sendStageEvent(node, added ? kAdded : kRemoved, added, Above::Unknown);
}

}  // namespace

void setUnheardRemovalSkipped(bool on) {
    unheardRemovalSkipped = on;
}

void setUnheardAdditionSkipped(bool on) {
    unheardAdditionSkipped = on;
}

void setRemovalMarkSpared(bool on) {
    removalMarkSpared = on;
}

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that live on elsewhere must not point back at us. Off the tree (as a node always is
    // when it goes) nothing above counts our children's listeners, and our own drawing record goes
    // with us: the children are only let go.
    const bool alone = !parent() && !stage();
    for (auto& c : children_) {
        if (c->parent() != this) continue;
        if (alone) {
            c->parent_ = nullptr;
            drawn::parentChanged(c.get());
        } else
            c->setParentInternal(nullptr);
        c->setStageInternal(nullptr);
    }
}

DisplayObjectContainer* DisplayObjectContainer::otherHost() const {
    DisplayObjectContainer* h = childHost();
    return h == this ? nullptr : h;
}

int DisplayObjectContainer::numChildren() const {
    if (auto* h = otherHost()) return h->numChildren();
    return static_cast<int>(children_.size());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
    if (auto* h = otherHost()) return h->addChild(std::move(child));
    if (!child) return nullptr;
    int n = static_cast<int>(children_.size());
    if (child->parent() == this) n -= 1;
    return addOwnChildAt(std::move(child), n);
}

void DisplayObjectContainer::reserveChildren(std::size_t more) {
    if (auto* h = otherHost()) return h->reserveChildren(more);
    children_.reserve(children_.size() + more);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
    if (auto* h = otherHost()) return h->addChildAt(std::move(child), index);
    return addOwnChildAt(std::move(child), index);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addOwnChildAt(Ptr child, int index) {
    if (!child || child.get() == this) return nullptr;
    // The child holds this node when it is one of its ancestors (only a container is ever one).
    for (const DisplayObject* p = parent(); p; p = p->parent())
        if (p == child.get()) return nullptr;
    const int count = static_cast<int>(children_.size());
    if (child->parent() == this) {
        int cur = ownIndexOf(child.get());
        index = std::clamp(index, 0, count - 1);
        if (cur != index) {
            children_.erase(children_.begin() + cur);
            children_.insert(children_.begin() + index, child);
        }
        return child;
    }
    if (auto* old = child->parent()) {
        // Straight off the old parent's own list: its host, if any, does not hold the child.
        const int at = old->ownIndexOf(child.get());
        if (at >= 0) old->detach(static_cast<std::size_t>(at));
    }
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    attach(child, static_cast<std::size_t>(index));
    if (child->parent() == this) childAdded(*child);
    return child;
}

void DisplayObjectContainer::attach(const Ptr& child, std::size_t index) {
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->setParentInternal(this);
    auto keep = child;
    // Nobody on the way up listens (a popup's cover, most nodes of a scene): the dispatch would
    // only build its path and hold every node on it to call nobody.
    if (!unheardAdditionSkipped || additionHeard(*child)) {
        events::Event added(events::Event::ADDED, true);
        child->dispatchEvent(added);
    }
    if (stage() && child->parent() == this) {
        child->setStageInternal(stage());
        sendStageEvent(*child, true);
    }
}

DisplayObjectContainer::Ptr DisplayObjectContainer::detach(std::size_t index) {
    // Made once: each removal would make the name anew.
    static const std::string kRemoved(events::Event::REMOVED);
    Ptr child = children_[index];
    // Nobody on the way up listens (the usual case): the dispatch would only build its path and
    // hold every node on it to call nobody.
    if (!unheardRemovalSkipped || removalHeard(*child)) {
        events::Event removed(kRemoved, true);
        child->dispatchEvent(removed);
    }
    if (child->stage()) sendStageEvent(*child, false);
    // Listeners may have moved it already; mostly it is still where it was, and a search from the
    // front would make emptying a long list from the back quadratic.
    if (index < children_.size() && children_[index] == child) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (auto it = std::find(children_.begin(), children_.end(), child); it != children_.end()) {
        children_.erase(it);
    }
    if (child->parent() == this) {
        child->setParentInternal(nullptr);
        child->setStageInternal(nullptr);
    }
    return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    if (auto* h = otherHost()) return h->removeChild(child);
    int i = ownIndexOf(child);
    if (i < 0 || keepsChild(*child)) return nullptr;
    return detach(static_cast<std::size_t>(i));
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index) {
    if (auto* h = otherHost()) return h->removeChildAt(index);
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    if (keepsChild(*children_[static_cast<std::size_t>(index)])) return nullptr;
    return detach(static_cast<std::size_t>(index));
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (auto* h = otherHost()) return h->removeChildren(begin, end);
    begin = std::max(begin, 0);
    end = std::min(end, numChildren() - 1);
    // Nothing to take (a layer emptied before each placement mostly is): no checks either.
    if (end < begin) return;
    // A child nobody hears go (not kept, no listener of either removal event on its way up or in
    // its subtree leaving the stage) is taken off without the events' checks, and the content is
    // marked changed for a run of them together; the others go as removeChildAt takes them.
    const auto aboveUnheard = [this] {
        return unheardRemovalSkipped && !removalHeard(*this) &&
               !(stage() &&
                 ((listensForStage(false) && hasCaptureListener(events::Event::REMOVED_FROM_STAGE)) ||
                  capturedAbove(*this, events::Event::REMOVED_FROM_STAGE, false)));
    };
    bool quiet = aboveUnheard(), marked = false, any = false;
    // Quiet children gone since the last mark: only a destructor that ran while another of them
    // was still a child can have measured the bounds with it.
    int goneSinceMark = 0;
    for (int i = end; i >= begin; --i) {
        if (i >= static_cast<int>(children_.size())) continue;
        const auto at = children_.begin() + i;
        DisplayObject& c = **at;
        if (!quiet || keepsChild(c) || c.listensForRemoved() ||
            (c.stage() && c.stageListenersBelow(false) != 0)) {
            removeChildAt(i);
            quiet = aboveUnheard();
            marked = false;  // its listeners may have had the bounds measured again
            goneSinceMark = 0;
            continue;
        }
        const Ptr child = std::move(*at);
        children_.erase(at);
        for (std::size_t which = 0; which < 2; ++which)
            if (const auto mine = static_cast<std::int64_t>(child->stageListeners_[which]); mine != 0)
                static_cast<DisplayObject*>(this)->countStageListeners(which, -mine);
        child->parent_ = nullptr;
        drawn::parentChanged(child.get());
        child->setStageInternal(nullptr);
        // Marked before the child is let go, as a removal by index marks it: a destructor may
        // read the bounds, and the kept boxes must not be taken for current. The mark at the end
        // covers bounds measured while the others went; after a single one (a view emptying its
        // only child) nothing was measured but with the children left.
        if (!marked) drawn::contentChanged(this);
        marked = any = true;
        ++goneSinceMark;
    }
    if (any && (!removalMarkSpared || goneSinceMark > 1)) drawn::contentChanged(this);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const {
    if (auto* h = otherHost()) return h->getChildAt(index);
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(std::string_view name) const {
    if (auto* h = otherHost()) return h->getChildByName(name);
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (auto* h = otherHost()) return h->getChildIndex(child);
    return ownIndexOf(child);
}

int DisplayObjectContainer::ownIndexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int cur = ownIndexOf(child);
    if (cur < 0 || index < 0 || index >= static_cast<int>(children_.size())) return false;
    Ptr p = children_[static_cast<std::size_t>(cur)];
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, p);
    drawn::noteChange(this);
    return true;
}

void DisplayObjectContainer::orderChildren(std::span<const DisplayObject* const> front) {
    // Already in that order: nothing to touch but the pointers (the children may be cold).
    if (front.size() <= children_.size() &&
        std::equal(front.begin(), front.end(), children_.begin(),
                   [](const DisplayObject* f, const Ptr& c) { return f == c.get(); }))
        return;
    constexpr std::uint32_t kRest = 0xffffffffu;
    for (auto& c : children_)
        c->orderSlot_ = kRest;
    std::uint32_t listed = 0;
    for (const DisplayObject* f : front)
        if (f && f->parent() == this && f->orderSlot_ == kRest) f->orderSlot_ = listed++;
    if (listed == 0) return;
    std::vector<Ptr> order(listed);
    order.reserve(children_.size());
    for (auto& c : children_) {
        if (c->orderSlot_ == kRest)
            order.push_back(std::move(c));
        else
            order[c->orderSlot_] = std::move(c);
    }
    children_ = std::move(order);
    drawn::noteChange(this);
}

bool DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    return swapChildrenAt(ownIndexOf(a), ownIndexOf(b));
}

bool DisplayObjectContainer::swapChildrenAt(int a, int b) {
    const int n = static_cast<int>(children_.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return false;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    drawn::noteChange(this);
    return true;
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == this) return true;
    return false;
}

std::vector<DisplayObjectContainer::Ptr> DisplayObjectContainer::getObjectsUnderPoint(
    const Point& stagePoint) const {
    std::vector<Ptr> out;
    for (auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        Point local = c->globalToLocal(stagePoint);
        if (!c->clipAccepts(local)) continue;
        if (c->hitContent(local)) out.push_back(c);
        if (auto* cc = dynamic_cast<const DisplayObjectContainer*>(c.get())) {
            auto inner = cc->getObjectsUnderPoint(stagePoint);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

void DisplayObjectContainer::onStageChanged(Stage*, Stage* newStage) {
    for (auto& c : children_)
        c->setStageInternal(newStage);
}

Rectangle DisplayObjectContainer::localBounds() const {
    Rectangle b = contentBounds();
    for (auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        Rectangle cb = c->localBounds();
        if (cb.isEmpty()) continue;
        b = b.unite(c->localMatrix().transformRect(cb));
    }
    if (scrollRect()) b = b.intersection(*scrollRect());
    if (mask()) b = b.intersection(mask()->getBounds(this));
    return b;
}

bool DisplayObjectContainer::hitTestLocal(const Point& local) const {
    if (!clipAccepts(local)) return false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& c = *it;
        if (!c->visible() || c->isMask()) continue;
        Matrix inv = c->localMatrix();
        if (!inv.invert()) continue;
        if (c->hitTestLocal(inv.transformPoint(local))) return true;
    }
    return hitContent(local);
}

DisplayObject* DisplayObjectContainer::hitInteractive(const Point& parentPoint) {
    if (!visible() || isMask()) return nullptr;
    Matrix inv = localMatrix();
    if (!inv.invert()) return nullptr;
    Point local = inv.transformPoint(parentPoint);
    if (!clipAccepts(local)) return nullptr;
    if (!mouseChildren()) return (mouseEnabled() && hitTestLocal(local)) ? this : nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible() || c->isMask()) continue;
        if (c->isInteractive()) {
            if (DisplayObject* t = c->hitInteractive(local)) return t;
        } else if (mouseEnabled()) {
            Matrix ci = c->localMatrix();
            if (ci.invert() && c->hitTestLocal(ci.transformPoint(local))) return this;
        }
    }
    if (mouseEnabled() && hitContent(local)) return this;
    return nullptr;
}

void DisplayObjectContainer::render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const {
    ctx.drawChildren(*this, m, ct);
}

}  // namespace platform::display
