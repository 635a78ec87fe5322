#include "platform/display/DrawnBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/display/AddressTable.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/PlacedBox.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform::display::drawn {

namespace {

enum : std::uint8_t { kMeasure = 0, kKnown = 1, kUnknown = 2 };

// A container of many: the places of its children whose boxes meet `view` (in its space), in
// their order, brought up to date as each box is set while the view stays the one asked for.
struct Meeting {
    Rectangle view;
    std::vector<std::uint32_t> kids;
    bool valid = false;
};

struct Entry;
// A child noted in its parent.
struct Moved {
    const DisplayObject* node;
    // Its entry then, with the entry's serial: a child gone since (its entry given back, or
    // taken again by another node) is told without reading the child nor a table.
    Entry* entry;
    std::uint64_t serial;
};
// A container of many children: their boxes, its own content's, the children that moved since
// (measured again alone while few), and those marked since generation `markedFrom` (0: not kept),
// each once a generation. Apart from the entry: few have it, and every entry holds a band's lines.
struct Many {
    std::vector<ChildBox> kids;
    Rectangle own;
    std::vector<Moved> moved, marked;
    std::uint64_t markedFrom = 0;
    Meeting meeting;  // childrenMeeting
};

// What a move, its change mark and a look-up read comes first, in the entry's first cache line
// (entries start on one): a frame climbs from every bobbing icon through its own entry and its
// parent's, most of them off the screen, and each line more was a miss more per entry. A move
// its band holds reads that line and the band's, the last.
struct alignas(64) Entry {
    Rectangle bounds;
    std::uint8_t state = kMeasure;
    bool kidsKept = false, partial = false;
    bool scrolls : 1 = false;     // the node had a scroll rectangle when last measured
    bool bandsBelow : 1 = false;  // an ancestor of a band whose climb was kept (chainAt)
    bool banded : 1 = false;      // the band below is set
    // The parent's `measures` + 1 when its box there and the parent's bounds were set to cover
    // every place of its band (0: not so): while its band holds, a move then climbs no further.
    std::uint32_t coverAt = 0;
    // Change marks (beginWalk).
    std::uint64_t mark = 0;
    // The parent's entry, so that a climb reads no parent node; cleared when the parent changes
    // (parentChanged), nullptr also while not known or when the parent has none.
    Entry* up = nullptr;
    // The generation of its last change of its own or move its band held: a band below reads it
    // in the same line as the link up.
    std::uint64_t stirred = 0;
    const DisplayObject* owner = nullptr;
    std::uint64_t serial = 0;
    std::uint64_t revision = 0;
    union {
        const Graphics* graphics = nullptr;
        Entry* nextFree;  // while given back (no owner)
    };
    std::unique_ptr<Many> many;  // while kidsKept, and kept after
    // Moved by every measure of its bounds, so that a child's note below tells whether its box
    // here and these bounds were made again since.
    std::uint32_t measures = 0;
    std::int32_t kidIndex = -1;  // place in the parent's kids
    std::int32_t watch = -1;     // place in watched(), for pictures and texts
    bool revisedListed = false;  // in revisedNodes()
    std::uint64_t ownMark = 0;   // the generation of its last change of its own
    // The epochs its band was set in (bandEpoch, everyNode): read by its climbs alone, a climb kept
    // is made again when either moves.
    std::uint64_t bandEpoch = 0, bandEveryNode = 0;
    // A move of its own that kept every draw of its subtree on its pixels (setBand): its placement
    // then, but for x and y, which stay in its places (rounded inwards), and the walk's generation.
    alignas(64) double bandA = 0;
    double bandB = 0, bandC = 0, bandD = 0;
    float xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    std::uint64_t bandGeneration = 0;
    // The ancestors' epoch (chainEpoch) its last climb found them unchanged since the band's walk
    // in (0: not so), so that its moves climb again only once one of them changed.
    std::uint64_t chainAt = 0;
};
static_assert(offsetof(Entry, stirred) + sizeof(std::uint64_t) <= 64, "a climb's reads in the first line");
static_assert(offsetof(Entry, bandA) == 192, "a held move's other reads in the last line");
static_assert(offsetof(Entry, many) / 64 == offsetof(Entry, ownMark) / 64, "a change of its own in one line");
static_assert(sizeof(Entry) <= 256, "an entry in four lines: there is one for every node");

// A node's record is its entry, with the low bit set while the entry is watched (a measured
// picture or text): a walk noting a picture tells so without reading its entry, a line nothing
// else in a frame reads for a still picture.
constexpr std::uintptr_t kWatchedBit = 1;
static_assert(alignof(Entry) > kWatchedBit);
Entry* entryAt(const void* record) {
    return reinterpret_cast<Entry*>(reinterpret_cast<std::uintptr_t>(record) & ~kWatchedBit);
}
Entry* linkedEntry(const DisplayObject& n) {
    return entryAt(n.drawnRecord());
}
void link(const DisplayObject& n, Entry& e) {
    const auto at = reinterpret_cast<std::uintptr_t>(&e);
    n.setDrawnRecord(reinterpret_cast<void*>(e.watch >= 0 ? at | kWatchedBit : at));
}

bool placeKnownOn = true, quickLookupOn = true, nodeLinkOn = true, revisionsListedOn = true,
     movesDeferredOn = true, parentLinksOn = true, revisedListedOn = true, graphicsOwnerChecked = true,
     bandsCoveredOn = true, chainsKeptOn = true;

std::uint64_t walkGeneration = 1, entriesMade = 0, everyNodeEpoch = 0, bandsEpoch = 1;
// Moved when an ancestor of a band whose climb was kept (bandsBelow) changes itself, moves inside
// a band of its own, gets a band, is measured, goes or is put under another parent, and when every
// band or what every node draws changes: every kept climb is made again then.
std::uint64_t chainEpoch = 1;
std::size_t entriesLiving = 0;

constexpr std::size_t kManyChildren = 32, kFewMoved = 256, kMostPending = std::size_t(1) << 16;
const Rectangle kEverywhere(-1e300, -1e300, 2e300, 2e300);

// Brings the marks and boxes of the moves listed since up to date (placementChanged).
void settle();

// Entries come from blocks of their own and go back to a free list, so their addresses stay
// (a node links its entry, the slots point at it) and forgetting one frees nothing to the heap: a
// clearing forgets tens of thousands, and each freed block made the heap sort its small ones again.
// Never freed: nodes held by other static objects are destroyed after any static here would be,
// and forget themselves then.
struct Pool {
    static constexpr std::size_t kBlock = 1024;
    std::vector<std::unique_ptr<Entry[]>> blocks;
    Entry* free = nullptr;  // linked through the free entries themselves, so giving back allocates nothing
};
Pool& pool() {
    static auto* p = new Pool();
    return *p;
}
Entry* takeEntry() {
    Pool& p = pool();
    if (!p.free) {
        p.blocks.push_back(std::make_unique<Entry[]>(Pool::kBlock));
        Entry* block = p.blocks.back().get();
        for (std::size_t i = Pool::kBlock; i-- > 0;) {
            block[i].nextFree = p.free;
            p.free = block + i;
        }
    }
    Entry* e = p.free;
    p.free = e->nextFree;
    // Made again in place: an assignment from a fresh entry wrote every line twice.
    std::destroy_at(e);
    std::construct_at(e);
    ++entriesLiving;
    return e;
}
void giveBack(Entry& e) {
    --entriesLiving;
    Pool& p = pool();
    // Only a container of many children holds memory of its own (its children's boxes). The rest
    // is made anew when the entry is taken again: a clearing gives back tens of thousands, and
    // writing the first line here fetched each once more. With no owner it reads as free, and a
    // parent's note of the node that went (its entry, serial and node) no longer matches.
    e.many.reset();
    e.owner = nullptr;
    e.nextFree = p.free;
    p.free = &e;
}

// By the node's address, only while the node link is off: with it on, the link alone finds an
// entry, and a node that goes touches no table.
AddressTable<const DisplayObject*, Entry*>& entries() {
    static auto* e = new AddressTable<const DisplayObject*, Entry*>();
    return *e;
}
Entry* makeEntry(const DisplayObject* n) {
    Entry* e = takeEntry();
    if (!nodeLinkOn) entries().set(n, e);
    return e;
}
// Every entry in use (its node set), for the table to be made again.
template <typename F>
void eachLivingEntry(F&& f) {
    for (const auto& block : pool().blocks)
        for (std::size_t i = 0; i < Pool::kBlock; ++i)
            if (block[i].owner) f(block[i]);
}

// The entries met last, by the node's address: a frame looks up the same few thousand nodes (every
// bobbing icon and its view) again and again, and a slot is one read where the table's look-up
// probes a large array. A slot is cleared when its node is forgotten.
struct Slot {
    const DisplayObject* node = nullptr;
    Entry* entry = nullptr;
};
constexpr std::size_t kSlots = std::size_t(1) << 14;
std::array<Slot, kSlots>& slots() {
    static auto* s = new std::array<Slot, kSlots>();
    return *s;
}
Slot& slotOf(const DisplayObject* n) {
    const auto a = reinterpret_cast<std::uintptr_t>(n);
    return slots()[((a >> 4) ^ (a >> 18)) & (kSlots - 1)];
}
// By the node's address, never reading the node: also for one that may be gone (a moved child
// listed in its parent).
Entry* findEntryOf(const DisplayObject* n) {
    if (!quickLookupOn) return entries().find(n);
    Slot& s = slotOf(n);
    if (s.node == n) return s.entry;
    Entry* e = entries().find(n);
    if (e) s = Slot{n, e};
    return e;
}
// The node's entry, made when missing; every entry is linked from its node whatever the switches.
Entry& entryFor(const DisplayObject* n) {
    if (nodeLinkOn)
        if (Entry* linked = linkedEntry(*n)) return *linked;
    Entry* e = nodeLinkOn ? nullptr : findEntryOf(n);
    if (!e) {
        e = makeEntry(n);
        if (quickLookupOn && !nodeLinkOn) slotOf(n) = Slot{n, e};
    }
    if (e->serial == 0) e->serial = ++entriesMade;
    e->owner = n;
    link(*n, *e);
    return *e;
}
// Only for a node known to be alive (the link is read from the node itself).
Entry* findEntry(const DisplayObject* n) {
    return nodeLinkOn ? linkedEntry(*n) : findEntryOf(n);
}
constexpr std::size_t kMostMarked = 4096;
// A child of `parent` newly marked (`kid` null: one without an entry, which is not listed), its
// node `node` where known (else read from its entry, a line the move does not read otherwise).
void noteMarkedKid(Entry& parent, const Entry* kid, const DisplayObject* node = nullptr) {
    if (!parent.kidsKept || parent.many->markedFrom == 0) return;
    Many& m = *parent.many;
    if (!kid || m.marked.size() >= std::max(kMostMarked, m.kids.size())) {
        m.markedFrom = 0;
        m.marked.clear();
        return;
    }
    m.marked.push_back({node ? node : kid->owner, const_cast<Entry*>(kid), kid->serial});
}
// Its change of its own or move inside its band, read by the bands below.
void stir(Entry& e) {
    e.stirred = walkGeneration;
    if (e.bandsBelow) ++chainEpoch;
}
// The node's own change (its placement, its children, their order): a container of many reads it
// where its children's marks are, a band below any node where its ancestors' are. A container of
// many's list of those meeting a view is made again when next asked for.
void ownChange(Entry& e) {
    e.ownMark = walkGeneration;
    stir(e);
    if (e.many) e.many->meeting.valid = false;
}
bool meets(const Rectangle& box, const Rectangle& view) {
    return !box.isEmpty() && box.intersects(view);
}
// A kept child's box set; one that comes into the view or leaves it is put in or taken from the list.
void setKidBox(Entry& e, std::size_t k, const Rectangle& box) {
    Rectangle& at = e.many->kids[k].box;
    if (Meeting& m = e.many->meeting; m.valid) {
        if (const bool was = meets(at, m.view), now = meets(box, m.view); was != now) {
            const auto place = std::lower_bound(m.kids.begin(), m.kids.end(), std::uint32_t(k));
            if (now)
                m.kids.insert(place, std::uint32_t(k));
            else if (place != m.kids.end() && *place == k)
                m.kids.erase(place);
            else
                m.valid = false;
        }
    }
    at = box;
}
// Marks the node and its ancestors with the current generation. An ancestor already marked in it
// has all of its own marked too: every climb goes to the top or to such a node, and a node put
// under another marks its new parent.
void markChanged(const DisplayObject* n) {
    if (!parentLinksOn) {
        const Entry* below = nullptr;
        for (bool first = true; n; n = n->parent(), first = false) {
            Entry* e = findEntry(n);
            if (!e) {
                below = nullptr;
                continue;
            }
            if (first) ownChange(*e);
            if (e->mark == walkGeneration) return;
            e->mark = walkGeneration;
            if (!first) noteMarkedKid(*e, below);
            below = e;
        }
        return;
    }
    // Through the entries' links while they are known; `n` is the node of `e` when `e` has none.
    if (!n) return;
    Entry* e = findEntry(n);
    if (e) ownChange(*e);
    // The node of `e` while known without its entry's owner (null after a climb by a link).
    const DisplayObject* own = n;
    for (;;) {
        if (e) {
            if (e->mark == walkGeneration) return;
            e->mark = walkGeneration;
            if (e->up) {
                noteMarkedKid(*e->up, e, own);
                e = e->up;
                own = nullptr;
                continue;
            }
            n = own ? own : e->owner;
        }
        const DisplayObject* p = n->parent();
        if (!p) return;
        Entry* pe = findEntry(p);
        // Only a link to an entry: one made later for a parent passed over here is not skipped.
        if (e && pe) e->up = pe;
        if (pe) noteMarkedKid(*pe, e, n);
        n = p;
        e = pe;
        own = p;
    }
}
// Every picture and text measured, with the revision it was measured at, so that the check
// before each frame reads the node and this list only (the entry too when the switch is off).
struct Watched {
    const DisplayObject* node;
    Entry* entry;
    std::uint64_t revision;
};
std::vector<Watched>& watched() {
    static auto* w = new std::vector<Watched>();
    return *w;
}
// The watched nodes whose revision moved since the last check, each once (revisedListed).
std::vector<const DisplayObject*>& revisedNodes() {
    static auto* r = new std::vector<const DisplayObject*>();
    return *r;
}

// Up from `n` while the bounds are kept. A kept node's shown children are all kept, so a node
// being measured (or never measured) has nothing kept above it that depends on it.
// `from`: the child of `n` the change came up through (its placement or visibility).
void markFrom(const DisplayObject* n, const DisplayObject* from = nullptr) {
    if (entriesLiving == 0) return;
    for (; n; from = n, n = n->parent()) {
        Entry* found = findEntry(n);
        if (!found) return;
        Entry& e = *found;
        if (e.state == kMeasure && !e.partial) return;
        if (from && e.kidsKept && (e.state != kMeasure || e.partial) && e.many->moved.size() < kFewMoved) {
            // Only that child's box is measured again.
            const bool already = e.state == kMeasure;
            e.partial = true;
            e.state = kMeasure;
            Entry* fe = findEntry(from);
            e.many->moved.push_back({from, fe, fe ? fe->serial : 0});
            if (already) return;
            continue;
        }
        e.partial = false;
        if (e.many) e.many->moved.clear();
        e.state = kMeasure;
    }
}

// A raster rounds outwards to its pixels, coarser for a very large shape.
Rectangle graphicsBounds(const Graphics& g) {
    if (g.empty()) return {};
    const Rectangle b = g.bounds();
    const double pad = 1 + std::max(b.width, b.height) / 1024;
    return {b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
}

// The node's entry and the graphics link each other, one to one: a node drawing other graphics
// lets its former ones go, and graphics drawn for another node leave the former node's entry.
void ownGraphics(const DisplayObject& n, Entry& e, const Graphics& g) {
    if (e.graphics == &g && g.drawnOwner() == &n) return;
    if (e.graphics && e.graphics != &g && e.graphics->drawnOwner() == &n) e.graphics->setDrawnOwner(nullptr);
    if (const DisplayObject* former = g.drawnOwner(); former && former != &n)
        if (Entry* fe = linkedEntry(*former); fe && fe->graphics == &g) fe->graphics = nullptr;
    e.graphics = &g;
    g.setDrawnOwner(&n);
}

void watch(const DisplayObject& n, Entry& e) {
    e.revision = n.revision();
    if (e.watch >= 0) {
        watched()[std::size_t(e.watch)].revision = e.revision;
        return;
    }
    e.watch = std::int32_t(watched().size());
    watched().push_back({&n, &e, e.revision});
    link(n, e);
}

const Rectangle* boundsWith(const DisplayObject& node, Entry*& out);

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
        const auto& children = box->children();
        const bool many = children.size() >= kManyChildren;
        if (many && !e.many) e.many = std::make_unique<Many>();
        if (many && !e.kidsKept) {
            // Its own changes were not kept while it had few: taken as one now.
            ownChange(e);
            e.many->markedFrom = 0;
            e.many->marked.clear();
        }
        e.kidsKept = many;
        if (e.many) {
            e.many->own = b;
            e.many->kids.clear();
            e.many->meeting.valid = false;
            if (e.kidsKept) e.many->kids.reserve(children.size());
        }
        for (const auto& c : children) {
            Rectangle placed;
            Entry* ce = nullptr;
            if (c->visible() && !c->isMask()) {
                const Rectangle* cb = boundsWith(*c, ce);
                if (!cb) {
                    known = false;
                    placed = kEverywhere;
                } else if (!cb->isEmpty()) {
                    placed = boxOfPlaced(c->localMatrix(), *cb);
                    b = b.unite(placed);
                }
            }
            if (e.kidsKept) {
                if (!ce) ce = &entryFor(c.get());
                ce->kidIndex = std::int32_t(e.many->kids.size());
                e.many->kids.push_back({c.get(), placed});
            }
        }
    } else if (typeid(n) != typeid(DisplayObject)) {
        // Drawn by its own class (an armature's pose moves without telling the tree).
        known = false;
    }
    if (!known) return std::nullopt;
    if (n.scrollRect()) b = b.intersection(*n.scrollRect());
    return b;
}

// The moved children's boxes measured again; false when that is not enough.
bool remeasureMoved(const DisplayObject& node, Entry& e) {
    const auto* box = dynamic_cast<const DisplayObjectContainer*>(&node);
    if (!box || !e.kidsKept || e.many->kids.size() != box->children().size()) return false;
    const std::vector<ChildBox>& kids = e.many->kids;
    bool known = node.filtersRef().empty();
    for (const Moved& m : e.many->moved) {
        const DisplayObject* c = m.node;
        const Entry* ce = m.entry;
        if (!ce || m.serial == 0 || ce->serial != m.serial || ce->owner != c || ce->kidIndex < 0 ||
            std::size_t(ce->kidIndex) >= kids.size() || kids[std::size_t(ce->kidIndex)].node != c ||
            c->parent() != box)
            return false;
        Rectangle placed;
        if (c->visible() && !c->isMask()) {
            const Rectangle* cb = boundsOf(*c);
            if (!cb)
                placed = kEverywhere;
            else if (!cb->isEmpty())
                placed = boxOfPlaced(c->localMatrix(), *cb);
        }
        setKidBox(e, std::size_t(ce->kidIndex), placed);
    }
    Rectangle b = e.many->own;
    for (const ChildBox& k : kids) {
        if (k.box.width >= kEverywhere.width) known = false;
        if (!k.box.isEmpty()) b = b.unite(k.box);
    }
    if (node.scrollRect()) b = b.intersection(*node.scrollRect());
    e.bounds = b;
    e.state = known ? kKnown : kUnknown;
    return true;
}

}  // namespace

const std::vector<ChildBox>* childBoxesOf(const DisplayObject& container) {
    settle();
    boundsOf(container);
    Entry* e = findEntry(&container);
    return e && e->kidsKept ? &e->many->kids : nullptr;
}

const std::vector<std::uint32_t>* childrenMeeting(const DisplayObjectContainer& container,
                                                  const Rectangle& view) {
    const std::vector<ChildBox>* kids = childBoxesOf(container);
    if (!kids) return nullptr;
    Entry& e = *findEntry(&container);
    Meeting& m = e.many->meeting;
    if (m.valid && m.view == view) return &m.kids;
    // Made again from every box; none while the boxes are not the children's in their order.
    m.valid = false;
    m.kids.clear();
    const auto& children = container.children();
    if (kids->size() != children.size()) return nullptr;
    for (std::size_t i = 0; i < kids->size(); ++i) {
        const ChildBox& k = (*kids)[i];
        if (k.node != children[i].get()) return nullptr;
        if (meets(k.box, view)) m.kids.push_back(std::uint32_t(i));
    }
    m.view = view;
    m.valid = true;
    return &m.kids;
}

const Rectangle* boundsOf(const DisplayObject& node) {
    settle();
    Entry* e = nullptr;
    return boundsWith(node, e);
}

namespace {

// Measured again: the boxes its children's bands set here no longer count as covering them.
void measured(const DisplayObject& node, Entry& e) {
    e.scrolls = node.scrollRect().has_value();
    ++e.measures;
    e.coverAt = 0;
    if (e.bandsBelow) ++chainEpoch;
}

const Rectangle* boundsWith(const DisplayObject& node, Entry*& out) {
    Entry& e = entryFor(&node);
    out = &e;
    if (e.state == kMeasure && e.partial) {
        e.partial = false;
        const bool done = remeasureMoved(node, e);
        if (e.many) e.many->moved.clear();
        measured(node, e);
        if (done) return e.state == kKnown ? &e.bounds : nullptr;
    }
    if (e.state == kMeasure) {
        // Marked first: a measure that meets this node again (it cannot) would not loop.
        e.state = kUnknown;
        const auto b = measure(node, e);
        e.bounds = b.value_or(Rectangle());
        e.state = b ? kKnown : kUnknown;
        measured(node, e);
    }
    return e.state == kKnown ? &e.bounds : nullptr;
}

std::uint64_t changes = 0;

// On the stage, or in a mask (which may be drawn from off it).
bool counted(const DisplayObject* node) {
    if (node && node->stage()) return true;
    for (; node; node = node->parent())
        if (node->isMask()) return true;
    return false;
}

}  // namespace

std::uint64_t changeCount() {
    return changes;
}

void noteChange(const DisplayObject* node) {
    settle();
    if (!node) {
        ++changes;
        ++everyNodeEpoch;
        ++chainEpoch;  // the kept climbs read it
        return;
    }
    if (counted(node)) ++changes;
    markChanged(node);
}

std::uint64_t beginWalk() {
    settle();
    return ++walkGeneration;
}

Mark markOf(const DisplayObject& node) {
    settle();
    const Entry& e = entryFor(&node);
    return Mark{e.serial, e.mark, everyNodeEpoch};
}

bool markAt(const void* record, const DisplayObject& node, std::uint64_t serial, Mark& out) {
    settle();
    // Entries stay where they are made (their blocks are never freed): one given back has no owner,
    // one taken again another serial.
    const Entry* e = entryAt(record);
    if (!e || !nodeLinkOn || e->serial != serial || e->owner != &node) return false;
    out = Mark{e->serial, e->mark, everyNodeEpoch};
    return true;
}

const std::vector<MarkedChild>* markedChildren(const DisplayObject& container, std::uint64_t generation,
                                               std::size_t most) {
    settle();
    const Entry* e = linkedEntry(container);
    // Too many told before any of their entries is read.
    if (!e || !e->kidsKept || e->many->markedFrom == 0 || e->many->markedFrom > generation ||
        e->ownMark >= generation || e->many->marked.size() > most)
        return nullptr;
    static auto* out = new std::vector<MarkedChild>();
    out->clear();
    for (const Moved& m : e->many->marked) {
        // Gone since (its entry given back or taken again): its parent was marked itself.
        if (m.entry->serial != m.serial || m.entry->owner != m.node) return nullptr;
        if (m.entry->mark >= generation) out->push_back({m.node, m.entry->kidIndex});
    }
    return out;
}

void keepMarkedChildren(const DisplayObject& container) {
    settle();
    Entry* e = linkedEntry(container);
    if (!e || !e->kidsKept) return;
    // Those marked in this walk's generation already stay listed.
    std::erase_if(e->many->marked, [](const Moved& m) {
        return m.entry->serial != m.serial || m.entry->owner != m.node || m.entry->mark < walkGeneration;
    });
    e->many->markedFrom = walkGeneration;
}

bool changedSince(const void* record, std::uint64_t generation) {
    return entryAt(record)->mark >= generation;
}

void noteGraphicsOwner(const DisplayObject& owner, const Graphics& graphics) {
    // The link is one to one (ownGraphics): graphics that name the owner are its entry's already,
    // and the owner's entry, apart in memory, is not read again each time they are drawn.
    if (graphicsOwnerChecked && graphics.drawnOwner() == &owner) return;
    settle();
    ownGraphics(owner, entryFor(&owner), graphics);
}

void contentChanged(const DisplayObject* node) {
    settle();
    if (counted(node)) ++changes;
    markChanged(node);
    markFrom(node);
}

namespace {

// A known node moved or was shown: its box in each kept parent is set at once, and the parent's
// bounds only grow (they may stay larger than needed: drawing then visits a subtree that is off
// the target, never the other way). A bobbing icon inside its view's box stops at its view.
// false: what was met is not known well enough, so the climb is left to markFrom from `from`.
// `first`: the box to set for `from` in its parent, where not its box where it is now (a band's).
bool placeKnown(const DisplayObject*& from, const Rectangle* first = nullptr) {
    for (const DisplayObject* n = from; n->parent(); from = n = n->parent(), first = nullptr) {
        if (!n->visible() || n->isMask()) return false;
        Entry* ci = findEntry(n);
        if (!ci || ci->state != kKnown) return false;
        if (!first && ci->coverAt != 0) ci->coverAt = 0;  // its box set where it is now
        const DisplayObject* p = n->parent();
        Entry* pi = parentLinksOn && ci->up ? ci->up : findEntry(p);
        if (!pi) return true;  // nothing kept above
        if (parentLinksOn) ci->up = pi;
        Entry& pe = *pi;
        if (pe.state != kKnown) return false;
        const Entry& ce = *ci;
        Rectangle placed;
        if (first)
            placed = *first;
        else if (!ce.bounds.isEmpty())
            placed = boxOfPlaced(n->localMatrix(), ce.bounds);
        if (pe.kidsKept) {
            const auto k = std::size_t(ce.kidIndex);
            if (ce.kidIndex < 0 || k >= pe.many->kids.size() || pe.many->kids[k].node != n) return false;
            setKidBox(pe, k, placed);
        }
        // The parent's node is read only when it clips (a kept parent whose rectangle changed since
        // it was measured is measured again next, so a larger box here only lasts until then).
        if (!parentLinksOn || pe.scrolls)
            if (const auto& scroll = p->scrollRect()) placed = placed.intersection(*scroll);
        if (placed.isEmpty()) return true;
        const Rectangle grown = pe.bounds.isEmpty() ? placed : pe.bounds.unite(placed);
        if (grown == pe.bounds) return true;
        pe.bounds = grown;
    }
    return true;
}

}  // namespace

namespace {

// Moved nodes marked since the last walk's generation while no band of theirs held.
std::vector<const DisplayObject*>& bandless() {
    static auto* v = new std::vector<const DisplayObject*>();
    return *v;
}
constexpr std::size_t kMostBandless = std::size_t(1) << 14;

// The node's move keeps every draw of its subtree as its band's walk drew it: its placement but
// for its x and y as then, those inside the band, nothing in its subtree marked since and no ancestor
// changed or moved itself since (its parent's placement on the
// target the same). A band above it goes: two moves each inside its own band may not be inside either
// together. `covered`: besides, its box in its parent and the parent's bounds cover every place of
// the band, made since the parent was last measured (coverAt).
enum class Held : std::uint8_t { no, held, covered };
Held bandHolds(const DisplayObject* node) {
    Entry* e = findEntry(node);
    if (!e || !e->banded || e->mark >= e->bandGeneration || !node->visible() || node->isMask())
        return Held::no;
    const Matrix l = node->localMatrix();
    if (!(l.a == e->bandA && l.b == e->bandB && l.c == e->bandC && l.d == e->bandD && l.tx >= e->xLow &&
          l.tx <= e->xHigh && l.ty >= e->yLow && l.ty <= e->yHigh))
        return Held::no;
    // Its ancestors, and what every band and every node draws, unchanged since its climb last found
    // them so.
    const auto verdict = [e] { return e->coverAt != 0 && e->state == kKnown ? Held::covered : Held::held; };
    if (chainsKeptOn && e->chainAt == chainEpoch) return verdict();
    if (e->bandEpoch != bandsEpoch || e->bandEveryNode != everyNodeEpoch) return Held::no;
    const Entry* parent = nullptr;
    for (Entry* x = e;;) {
        Entry* up = x->up;
        if (!up) {
            const DisplayObject* p = x->owner->parent();
            if (!p) {
                // A box set before its parent was measured again covers nothing (nor ever will).
                if (!parent || e->coverAt != parent->measures + 1) e->coverAt = 0;
                e->chainAt = chainEpoch;
                return verdict();
            }
            up = findEntry(p);
            if (!up) return Held::no;
        }
        if (up->stirred >= e->bandGeneration) return Held::no;
        if (!up->bandsBelow) up->bandsBelow = true;
        if (up->banded) up->banded = false;  // shared ancestors: mostly none, and left unwritten
        if (!parent) parent = up;
        x = up;
    }
}

// The box of a held node in its parent at every place of its band: its box at the band's two
// corners united, as a move only shifts it. False where the band is not a plain shift of a box.
bool bandBox(const Entry& e, Rectangle& out) {
    if (!e.banded || e.state != kKnown || e.bounds.isEmpty() ||
        !(e.bandB == 0 && e.bandC == 0 && e.bandA != 0 && e.bandD != 0))
        return false;
    out = boxOfPlaced(Matrix(e.bandA, 0, 0, e.bandD, e.xLow, e.yLow), e.bounds)
              .unite(boxOfPlaced(Matrix(e.bandA, 0, 0, e.bandD, e.xHigh, e.yHigh), e.bounds));
    return !out.isEmpty();
}

// The marks and the parents' boxes of a move, as placementChanged made them at once before; a
// move its band holds sets the boxes alone, and once they cover its band, nothing.
void placed(const DisplayObject* node) {
    const Held held = bandHolds(node);
    if (held != Held::no) {
        stir(*findEntry(node));
        if (held == Held::covered && bandsCoveredOn && placeKnownOn) return;
    } else {
        markChanged(node);
        if (auto& v = bandless(); v.size() < kMostBandless) v.push_back(node);
    }
    if (!node->parent()) return;
    if (entriesLiving == 0) return;
    if (placeKnownOn) {
        Rectangle band;
        Entry* e = held != Held::no && bandsCoveredOn ? findEntry(node) : nullptr;
        if (e && bandBox(*e, band)) {
            const DisplayObject* from = node;
            if (placeKnown(from, &band)) {
                if (Entry* up = e->up ? e->up : findEntry(node->parent())) e->coverAt = up->measures + 1;
                return;
            }
            node = from;
        } else if (placeKnown(node)) {
            return;
        }
    }
    if (node->parent()) markFrom(node->parent(), node);
}

// Nodes moved since the marks and boxes were last brought up to date. A frame moves hundreds of
// bobbing icons, most of them off the screen, each one's entry, parent and parent's entry lying
// apart in memory: settled together before anything reads the marks or the boxes, the reads of
// the moves further on are asked for while one is settled.
std::vector<const DisplayObject*>& pending() {
    static auto* p = new std::vector<const DisplayObject*>();
    return *p;
}

void settle() {
    auto& moved = pending();
    if (moved.empty()) return;
    // A move made while settling (none is) would be settled at once, not listed.
    std::vector<const DisplayObject*> now;
    now.swap(moved);
    // Distances ahead: a node's links (its entry and its parent, in its second cache line), then
    // what they point at, then the parent's entry (through the entry's link when it has one: the
    // parent's node is then not read at all).
    // A band's test reads the entry's first line and its band's, the last.
    constexpr std::size_t kNode = 40, kLinks = 20, kParentEntry = 8;
    const auto bytes = [](const void* p) { return static_cast<const char*>(p); };
    const std::size_t n = now.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kNode < n) __builtin_prefetch(bytes(now[i + kNode]) + sizeof(void*) * 12);
        if (i + kLinks < n) {
            const DisplayObject* ahead = now[i + kLinks];
            const Entry* e = linkedEntry(*ahead);
            if (e) {
                __builtin_prefetch(e);
                __builtin_prefetch(&e->bandA);
            }
            if (!parentLinksOn || !e)
                if (const DisplayObject* up = ahead->parent())
                    __builtin_prefetch(bytes(up) + sizeof(void*) * 12);
        }
        if (i + kParentEntry < n) {
            const DisplayObject* ahead = now[i + kParentEntry];
            const Entry* e = linkedEntry(*ahead);
            // Not read by a move its band holds on a kept climb, its box covering the band.
            if (!(e && e->banded && chainsKeptOn && e->chainAt == chainEpoch && e->coverAt != 0)) {
                if (parentLinksOn && e && e->up)
                    __builtin_prefetch(e->up);
                else if (const DisplayObject* up = ahead->parent())
                    if (const void* pe = up->drawnRecord()) __builtin_prefetch(pe);
            }
        }
        placed(now[i]);
    }
    now.clear();
    if (moved.empty()) moved.swap(now);  // keeps the list's room
}

}  // namespace

void placementChanged(const DisplayObject* node) {
    if (counted(node)) ++changes;
    if (!node) return;
    if (movesDeferredOn) {
        // Bounded where nothing draws nor looks (a tree moved headless for long).
        // A node moved again right after (its x, then its y) is settled once: placing it reads only
        // where it is then.
        auto& moved = pending();
        if (!moved.empty() && moved.back() == node) return;
        moved.push_back(node);
        if (moved.size() >= kMostPending) settle();
        return;
    }
    placed(node);
}

void graphicsChanged(const Graphics* graphics) {
    settle();
    ++changes;
    // One not known here was never measured nor drawn by a walk: no kept draws hold it.
    if (const DisplayObject* owner = graphics->drawnOwner()) {
        markChanged(owner);
        markFrom(owner);
    }
}

void graphicsGone(const Graphics& graphics) {
    // Its node is alive (a node that goes clears the link first), at least as far as the base: a
    // shape's or a sprite's own graphics go before the node's base part.
    if (Entry* e = linkedEntry(*graphics.drawnOwner()); e && e->graphics == &graphics) e->graphics = nullptr;
    graphics.setDrawnOwner(nullptr);
}

void revised(const DisplayObject* node) {
    Entry* e = linkedEntry(*node);
    if (!e || e->watch < 0 || e->revisedListed) return;
    e->revisedListed = true;
    revisedNodes().push_back(node);
}

bool revisionWatched(const DisplayObject& node) {
    return (reinterpret_cast<std::uintptr_t>(node.drawnRecord()) & kWatchedBit) != 0;
}

void refresh() {
    settle();
    if (revisedListedOn) {
        // Only the pictures whose revision moved; swapped out, as a check could bump another.
        std::vector<const DisplayObject*> now;
        now.swap(revisedNodes());
        for (const DisplayObject* node : now) {
            Entry& e = *linkedEntry(*node);
            e.revisedListed = false;
            if (e.watch < 0) continue;
            Watched& w = watched()[std::size_t(e.watch)];
            if (const std::uint64_t rev = node->revision(); rev != w.revision) {
                w.revision = e.revision = rev;
                if (node->stage()) ++changes;
                markChanged(node);
                markFrom(node);
            }
        }
        now.clear();
        if (revisedNodes().empty()) revisedNodes().swap(now);  // keeps the list's room
        return;
    }
    // Every measured picture is read; the list kept meanwhile is dropped.
    for (const DisplayObject* node : revisedNodes())
        linkedEntry(*node)->revisedListed = false;
    revisedNodes().clear();
    if (!revisionsListedOn) {
        for (auto& w : watched())
            if (w.node->revision() != w.entry->revision) {
                w.entry->revision = w.revision = w.node->revision();
                if (w.node->stage()) ++changes;
                markChanged(w.node);
                markFrom(w.node);
            }
        return;
    }
    for (auto& w : watched())
        if (const std::uint64_t now = w.node->revision(); now != w.revision) {
            w.revision = w.entry->revision = now;
            if (w.node->stage()) ++changes;
            markChanged(w.node);
            markFrom(w.node);
        }
}

void setMovesDeferred(bool on) {
    settle();
    movesDeferredOn = on;
}

void setParentLinks(bool on) {
    // The links are cleared on every parent change whatever the switch, so those set stay true.
    settle();
    parentLinksOn = on;
}

void parentChanged(const DisplayObject* node) {
    if (Entry* e = linkedEntry(*node)) {
        e->up = nullptr;
        e->coverAt = 0;
        e->chainAt = 0;
        if (e->bandsBelow) ++chainEpoch;
    }
}

void setChainsKept(bool on) {
    settle();
    chainsKeptOn = on;
    ++chainEpoch;
}

void setBandsCovered(bool on) {
    settle();
    bandsCoveredOn = on;
}

void setPlaceKnown(bool on) {
    settle();
    placeKnownOn = on;
}

void setNodeLink(bool on) {
    settle();
    if (on == nodeLinkOn) return;
    nodeLinkOn = on;
    if (on) {
        entries() = {};
        return;
    }
    // The table and the slots were not kept meanwhile: made again from the entries in use.
    slots().fill(Slot{});
    eachLivingEntry([](Entry& e) { entries().set(e.owner, &e); });
}

void setGraphicsOwnerChecked(bool on) {
    graphicsOwnerChecked = on;
}

void setRevisedListed(bool on) {
    settle();
    revisedListedOn = on;
}

void setRevisionsListed(bool on) {
    settle();
    revisionsListedOn = on;
}

void setQuickLookup(bool on) {
    settle();
    if (on && !quickLookupOn) slots().fill(Slot{});  // entries may have gone while it was off
    quickLookupOn = on;
}

void forget(const DisplayObject* node) {
    // A node that goes leaves the moves listed; the others are settled while their nodes live.
    if (auto& moved = pending(); !moved.empty()) {
        std::erase(moved, node);
        settle();
    }
    // Every entry is linked from its node: one never drawn has none. The link is read rather than
    // the table, so the entry's lines and the table's cell are fetched side by side.
    Entry* linked = linkedEntry(*node);
    if (!linked) return;
    Entry& e = *linked;
    if (e.bandsBelow) ++chainEpoch;
    if (!nodeLinkOn) entries().erase(node);
    if (e.watch >= 0) {
        auto& w = watched();
        w[std::size_t(e.watch)] = w.back();
        w[std::size_t(e.watch)].entry->watch = e.watch;
        w.pop_back();
    }
    if (e.graphics && e.graphics->drawnOwner() == node) e.graphics->setDrawnOwner(nullptr);
    if (e.revisedListed) std::erase(revisedNodes(), node);
    if (!nodeLinkOn)
        if (Slot& s = slotOf(node); s.node == node) s = Slot{};
    node->setDrawnRecord(nullptr);
    giveBack(e);
}

void setBand(const DisplayObject& node, const Rectangle& places, std::uint64_t generation) {
    settle();
    Entry* e = findEntry(&node);
    if (!e) return;
    const Matrix l = node.localMatrix();
    e->coverAt = 0;  // a box set for another band
    e->chainAt = 0;
    if (e->bandsBelow) ++chainEpoch;  // the climbs below take it away
    // Its places rounded inwards to floats, so that the band fits a line with the rest a move
    // reads: a place it holds at is one of the band's. The float next to a finite one by its bits
    // (a call of the library's was a tenth of what setting a band cost).
    const auto step = [](float f, bool upwards) {
        if (f == 0)
            return upwards ? std::numeric_limits<float>::denorm_min()
                           : -std::numeric_limits<float>::denorm_min();
        const auto bits = std::bit_cast<std::uint32_t>(f);
        return std::bit_cast<float>((f > 0) == upwards ? bits + 1 : bits - 1);
    };
    const auto atLeast = [&](double v) {
        const float f = float(v);
        return double(f) < v ? step(f, true) : f;
    };
    const auto atMost = [&](double v) {
        const float f = float(v);
        return double(f) > v ? step(f, false) : f;
    };
    e->banded = true;
    e->bandA = l.a;
    e->bandB = l.b;
    e->bandC = l.c;
    e->bandD = l.d;
    e->xLow = atLeast(places.x);
    e->xHigh = atMost(places.right());
    e->yLow = atLeast(places.y);
    e->yHigh = atMost(places.bottom());
    e->bandGeneration = generation;
    e->bandEpoch = bandsEpoch;
    e->bandEveryNode = everyNodeEpoch;
}

void takeBandless(std::vector<const DisplayObject*>& into) {
    settle();
    into.clear();
    into.swap(bandless());
}

std::uint64_t bandEpoch() {
    return bandsEpoch;
}

void dropBands() {
    settle();
    ++bandsEpoch;
    ++chainEpoch;
}

}  // namespace platform::display::drawn
