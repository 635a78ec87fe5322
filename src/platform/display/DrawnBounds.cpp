#include "platform/display/DrawnBounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform::display::drawn {

namespace {

enum : std::uint8_t { kMeasure = 0, kKnown = 1, kUnknown = 2 };

struct Entry {
    Rectangle bounds;
    std::uint8_t state = kMeasure;
    std::uint64_t revision = 0;
    std::int32_t watch = -1;  // place in watched(), for pictures and texts
    const Graphics* graphics = nullptr;
};

// References to the entries stay valid while the map grows.
std::unordered_map<const DisplayObject*, Entry>& entries() {
    static std::unordered_map<const DisplayObject*, Entry> e;
    return e;
}
std::unordered_map<const Graphics*, const DisplayObject*>& graphicsOwners() {
    static std::unordered_map<const Graphics*, const DisplayObject*> g;
    return g;
}
std::vector<std::pair<const DisplayObject*, Entry*>>& watched() {
    static std::vector<std::pair<const DisplayObject*, Entry*>> w;
    return w;
}

// Up from `n` while the bounds are kept. A kept node's shown children are all kept, so a node
// being measured (or never measured) has nothing kept above it that depends on it.
void markFrom(const DisplayObject* n) {
    auto& all = entries();
    if (all.empty()) return;
    for (; n; n = n->parent()) {
        auto it = all.find(n);
        if (it == all.end() || it->second.state == kMeasure) return;
        it->second.state = kMeasure;
    }
}

// A raster rounds outwards to its pixels, coarser for a very large shape.
Rectangle graphicsBounds(const Graphics& g) {
    if (g.empty()) return {};
    const Rectangle b = g.bounds();
    const double pad = 1 + std::max(b.width, b.height) / 1024;
    return {b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
}

void ownGraphics(const DisplayObject& n, Entry& e, const Graphics& g) {
    if (e.graphics != &g) {
        e.graphics = &g;
        graphicsOwners()[&g] = &n;
    }
}

void watch(const DisplayObject& n, Entry& e) {
    e.revision = n.revision();
    if (e.watch >= 0) return;
    e.watch = std::int32_t(watched().size());
    watched().emplace_back(&n, &e);
}

std::optional<Rectangle> measure(const DisplayObject& n, Entry& e) {
    // A filter draws past the node (a glow) by screen pixels.
    bool known = n.filtersRef().empty();
    Rectangle b;
    if (const auto* bmp = dynamic_cast<const Bitmap*>(&n)) {
        watch(n, e);
        b = bmp->contentBounds();
    } else if (const auto* text = dynamic_cast<const TextField*>(&n)) {
        watch(n, e);
        // The drawn picture is the box rounded up to whole pixels.
        const Rectangle box = text->contentBounds();
        if (box.width > 0 && box.height > 0)
            b = Rectangle(0, 0, std::max(std::ceil(box.width), 1.0), std::max(std::ceil(box.height), 1.0));
    } else if (const auto* shape = dynamic_cast<const Shape*>(&n)) {
        ownGraphics(n, e, shape->graphics());
        b = graphicsBounds(shape->graphics());
    } else if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&n)) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(box)) {
            ownGraphics(n, e, sprite->graphics());
            b = graphicsBounds(sprite->graphics());
        }
        for (const auto& c : box->children()) {
            if (!c->visible() || c->isMask()) continue;
            const Rectangle* cb = boundsOf(*c);
            if (!cb) {
                known = false;
                continue;
            }
            if (cb->isEmpty()) continue;
            b = b.unite(c->localMatrix().transformRect(*cb));
        }
    } else if (typeid(n) != typeid(DisplayObject)) {
        // Drawn by its own class (an armature's pose moves without telling the tree).
        known = false;
    }
    if (!known) return std::nullopt;
    if (n.scrollRect()) b = b.intersection(*n.scrollRect());
    return b;
}

}  // namespace

const Rectangle* boundsOf(const DisplayObject& node) {
    Entry& e = entries()[&node];
    if (e.state == kMeasure) {
        // Marked first: a measure that meets this node again (it cannot) would not loop.
        e.state = kUnknown;
        const auto b = measure(node, e);
        e.bounds = b.value_or(Rectangle());
        e.state = b ? kKnown : kUnknown;
    }
    return e.state == kKnown ? &e.bounds : nullptr;
}

void contentChanged(const DisplayObject* node) {
    markFrom(node);
}

void placementChanged(const DisplayObject* node) {
    if (node) markFrom(node->parent());
}

void graphicsChanged(const Graphics* graphics) {
    auto& owners = graphicsOwners();
    if (owners.empty()) return;
    if (auto it = owners.find(graphics); it != owners.end()) markFrom(it->second);
}

void refresh() {
    for (auto& [node, entry] : watched())
        if (node->revision() != entry->revision) {
            entry->revision = node->revision();
            markFrom(node);
        }
}

void forget(const DisplayObject* node) {
    auto& all = entries();
    auto it = all.find(node);
    if (it == all.end()) return;
    Entry& e = it->second;
    if (e.watch >= 0) {
        auto& w = watched();
        w[std::size_t(e.watch)] = w.back();
        w[std::size_t(e.watch)].second->watch = e.watch;
        w.pop_back();
    }
    if (e.graphics) graphicsOwners().erase(e.graphics);
    all.erase(it);
}

}  // namespace platform::display::drawn
