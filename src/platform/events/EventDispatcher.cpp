#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::events {

namespace {
EventDispatcher::ErrorHandler& errorHandler() {
    static EventDispatcher::ErrorHandler h;
    return h;
}

void reportError(const std::string& type, const std::string& what) {
    if (errorHandler())
        errorHandler()(type, what);
    else
        std::fprintf(stderr, "[events] listener of \"%s\" failed: %s\n", type.c_str(), what.c_str());
}

// The path lists of one dispatch, taken from and given back to a per-thread pool.
struct PathLists {
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    std::vector<EventDispatcher*> path;
};

std::vector<std::unique_ptr<PathLists>>& pathPool() {
    // Never destroyed: a node let go during the program's exit may still dispatch.
    thread_local auto* pool = new std::vector<std::unique_ptr<PathLists>>();
    return *pool;
}

struct PathScratch {
    std::unique_ptr<PathLists> lists;
    PathScratch() {
        auto& pool = pathPool();
        if (pool.empty()) {
            lists = std::make_unique<PathLists>();
        } else {
            lists = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~PathScratch() {
        // The nodes are let go here, as before at the end of the dispatch.
        lists->keep.clear();
        lists->path.clear();
        pathPool().push_back(std::move(lists));
    }
    PathScratch(const PathScratch&) = delete;
    PathScratch& operator=(const PathScratch&) = delete;
};

ListenerId nextListenerId() {
    static ListenerId next = 0;
    return ++next;
}

// Type names are few and fixed: each is kept once for the whole program, and a listener holds the
// shared one, so a long name costs a node no block of its own.
const std::string* sharedTypeName(std::string_view type, bool make) {
    struct Names {
        std::set<std::string, std::less<>> all;
        // The names met lately, by a hash of their letters: most look-ups end at one comparison.
        std::array<const std::string*, 64> recent{};
    };
    // Never destroyed: a node let go during the program's exit may still look a name up.
    static auto* names = new Names();
    std::size_t h = type.size();
    for (char c : type)
        h = h * 31 + static_cast<unsigned char>(c);
    const std::string*& slot = names->recent[h % names->recent.size()];
    if (slot && *slot == type) return slot;
    auto it = names->all.find(type);
    if (it == names->all.end()) {
        if (!make) return nullptr;
        it = names->all.emplace(type).first;
    }
    slot = &*it;
    return slot;
}
}  // namespace

struct EventDispatcher::Entry {
    Key key;
    Listener fn;
    const std::string* type;
    std::uint64_t order;
    int priority;
    bool capture;
    bool removed = false;
    Thunk thunk = nullptr;
    // Higher priority first; equal priority in order of adding.
    bool before(const Entry& o) const {
        return priority != o.priority ? priority > o.priority : order < o.order;
    }
    bool live(const std::string* t) const { return !removed && type == t; }
};

// One block: this head, then the entries in calling order. While a dispatch runs through it the
// entries stay where they are: a removed one is only marked, an added one waits in `added` (its
// own block, rare) until the last dispatch ends.
struct EventDispatcher::Table {
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    std::uint32_t busy = 0;
    // The node went while a dispatch was running through it: the last dispatch frees the table.
    bool orphaned = false;
    bool anyRemoved = false;
    std::uint64_t nextOrder = 0;
    std::unique_ptr<std::vector<std::unique_ptr<Entry>>> added;

    Entry* entries() { return reinterpret_cast<Entry*>(reinterpret_cast<char*>(this) + head()); }
    static constexpr std::size_t head() {
        return (sizeof(Table) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);
    }
    Entry* begin() { return entries(); }
    Entry* end() { return entries() + size; }

    static Table* make(std::uint32_t capacity) {
        void* block = ::operator new(head() + sizeof(Entry) * capacity);
        auto* t = new (block) Table;
        t->capacity = capacity;
        return t;
    }
    static void destroy(Table* t) {
        std::destroy(t->begin(), t->end());
        t->~Table();
        ::operator delete(t);
    }
    // A block with room for one more; the entries move over. Only when no dispatch runs.
    static Table* roomForOne(Table* t) {
        if (t->size < t->capacity) return t;
        Table* bigger = make(t->capacity * 2);
        std::uninitialized_move(t->begin(), t->end(), bigger->entries());
        bigger->size = t->size;
        bigger->nextOrder = t->nextOrder;
        bigger->anyRemoved = t->anyRemoved;
        destroy(t);
        return bigger;
    }
    void insert(Entry&& e) {
        Entry* at = std::find_if(begin(), end(), [&](const Entry& o) { return e.before(o); });
        new (end()) Entry(std::move(e));
        ++size;
        std::rotate(at, end() - 1, end());
    }
    // Drops the marked entries, keeping the others' order.
    void sweep() {
        if (!anyRemoved) return;
        Entry* kept = std::remove_if(begin(), end(), [](const Entry& e) { return e.removed; });
        std::destroy(kept, end());
        size = static_cast<std::uint32_t>(kept - begin());
        anyRemoved = false;
    }
    template <typename F>
    void forEach(F&& f) {
        for (Entry& e : *this)
            f(e);
        if (added)
            for (auto& e : *added)
                f(*e);
    }
    std::size_t count(const std::string* type) {
        std::size_t n = 0;
        forEach([&](const Entry& e) { n += e.live(type) ? 1 : 0; });
        return n;
    }
    void remove(Entry& e) {
        e.removed = true;
        anyRemoved = true;
    }
};

void EventDispatcher::setErrorHandler(ErrorHandler h) {
    errorHandler() = std::move(h);
}

EventDispatcher::~EventDispatcher() {
    if (!table_) return;
    if (table_->busy == 0) {
        Table::destroy(table_);
        return;
    }
    // A listener let this node go during its own dispatch: the dispatch still walks the table.
    table_->forEach([this](Entry& e) { table_->remove(e); });
    table_->orphaned = true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture,
                                             int priority, bool) {
    Key k;
    k.id = nextListenerId();
    addKeyed(type, k, std::move(fn), nullptr, useCapture, priority);
    return k.id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id, bool useCapture) {
    Key k;
    k.id = id;
    removeKeyed(type, k, useCapture);
}

void EventDispatcher::addKeyed(const std::string& type, const Key& key, Listener fn, Thunk thunk,
                               bool capture, int priority) {
    if (!fn && !thunk) return;
    const std::string* name = sharedTypeName(type, true);
    // Most listening nodes have one or two listeners.
    if (!table_) table_ = Table::make(2);
    bool known = false;
    table_->forEach([&](const Entry& e) {
        // Same key and phase: the runtime keeps the first registration.
        known = known || (e.live(name) && e.key == key && e.capture == capture);
    });
    if (known) return;
    Entry entry{key, std::move(fn), name, table_->nextOrder++, priority, capture, false, thunk};
    if (table_->busy == 0) {
        table_->sweep();
        table_ = Table::roomForOne(table_);
        table_->insert(std::move(entry));
    } else {
        if (!table_->added) table_->added = std::make_unique<std::vector<std::unique_ptr<Entry>>>();
        auto& added = *table_->added;
        auto at = std::find_if(added.begin(), added.end(), [&](const auto& o) { return entry.before(*o); });
        added.insert(at, std::make_unique<Entry>(std::move(entry)));
    }
    listenerCountChanged(*name, table_->count(name));
}

void EventDispatcher::removeKeyed(const std::string& type, const Key& key, bool capture) {
    if (!table_) return;
    const std::string* name = sharedTypeName(type, false);
    if (!name) return;
    bool found = false;
    table_->forEach([&](Entry& e) {
        if (found || !e.live(name) || !(e.key == key) || e.capture != capture) return;
        table_->remove(e);
        found = true;
    });
    if (!found) return;
    // The emptied block stays: a node that listens again (a clip played and stopped in turn) finds
    // it instead of asking the heap for it each time.
    if (table_->busy == 0) table_->sweep();
    listenerCountChanged(*name, table_->count(name));
}

namespace {
// The types a removal touched, few: kept without a block unless there are many.
struct TouchedTypes {
    std::array<const std::string*, 8> few{};
    std::size_t n = 0;
    std::vector<const std::string*> many;
    void note(const std::string* t) {
        for (std::size_t i = 0; i < std::min(n, few.size()); ++i)
            if (few[i] == t) return;
        if (std::find(many.begin(), many.end(), t) != many.end()) return;
        if (n < few.size())
            few[n] = t;
        else
            many.push_back(t);
        ++n;
    }
    template <typename F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < std::min(n, few.size()); ++i)
            f(few[i]);
        for (auto* t : many)
            f(t);
    }
};
}  // namespace

void EventDispatcher::removeListenersOf(const void* owner) {
    if (!owner || !table_) return;
    TouchedTypes touched;
    table_->forEach([&](Entry& e) {
        if (e.removed || e.key.owner != owner) return;
        table_->remove(e);
        touched.note(e.type);
    });
    if (touched.n == 0) return;
    if (table_->busy == 0) table_->sweep();
    // A told node may add or remove listeners in turn: each count is read when it is told.
    touched.forEach(
        [this](const std::string* t) { listenerCountChanged(*t, table_ ? table_->count(t) : 0); });
}

void EventDispatcher::removeAllEventListeners() {
    if (!table_) return;
    TouchedTypes touched;
    table_->forEach([&](Entry& e) {
        if (e.removed) return;
        table_->remove(e);
        touched.note(e.type);
    });
    if (table_->busy == 0) table_->sweep();
    touched.forEach([this](const std::string* t) { listenerCountChanged(*t, 0); });
}

std::size_t EventDispatcher::countOf(const std::string& type) const {
    if (!table_) return 0;
    const std::string* name = sharedTypeName(type, false);
    return name ? table_->count(name) : 0;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return countOf(type) > 0;
}

bool EventDispatcher::hasCaptureListener(std::string_view type) const {
    if (!table_) return false;
    // Most listening nodes listen in no capture phase: their type's name is not looked up.
    bool anyCapture = false;
    table_->forEach([&](const Entry& e) { anyCapture = anyCapture || (!e.removed && e.capture); });
    if (!anyCapture) return false;
    const std::string* name = sharedTypeName(type, false);
    if (!name) return false;
    bool any = false;
    table_->forEach([&](const Entry& e) { any = any || (e.live(name) && e.capture); });
    return any;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::settle() {
    Table* t = table_;
    t->sweep();
    if (!t->added) return;
    auto added = std::move(t->added);
    for (auto& e : *added) {
        if (e->removed) continue;
        table_ = Table::roomForOne(table_);
        table_->insert(std::move(*e));
    }
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    Table* t = table_;
    if (!t) return;
    // Taken once for the event, even if no one listens for it yet: the nodes further along its
    // path compare the shared name only.
    if (!event.listenedType_) event.listenedType_ = sharedTypeName(event.type(), true);
    const std::string* type = event.listenedType_;
    // Listeners added from here wait for the next dispatch.
    const std::uint64_t last = t->nextOrder;
    const auto due = [&](const Entry& e) {
        return e.order < last && e.capture == capturePhase && e.live(type);
    };
    Entry* first = std::find_if(t->begin(), t->end(), due);
    if (first == t->end() && !t->added) return;

    // The node may go during a listener (its owner let go in a handler): from here on only the
    // table is read, and it outlives the node until this dispatch is done.
    ++t->busy;
    EventDispatcher* self = this;
    struct Release {
        Table* t;
        EventDispatcher* self;
        ~Release() {
            if (--t->busy != 0) return;
            if (t->orphaned)
                Table::destroy(t);
            else
                self->settle();
        }
    } release{t, self};

    event.currentTarget_ = this;
    std::size_t i = static_cast<std::size_t>(first - t->begin());
    const Entry* previous = nullptr;
    for (;;) {
        // The entries in place do not move while the dispatch runs; ones a dispatch of their own
        // placed aside (added during an outer one, sent again inside it) are taken in their turn.
        while (i < t->size && !due(t->entries()[i]))
            ++i;
        Entry* next = i < t->size ? &t->entries()[i] : nullptr;
        bool inPlace = next != nullptr;
        if (t->added) {
            for (auto& a : *t->added) {
                if (!due(*a) || (previous && !previous->before(*a))) continue;
                if (!next || a->before(*next)) {
                    next = a.get();
                    inPlace = false;
                }
                break;
            }
        }
        if (!next) break;
        if (inPlace) ++i;
        previous = next;
        try {
            if (next->thunk)
                next->thunk(next->key, event);
            else
                next->fn(event);
        } catch (const std::exception& ex) {
            reportError(event.type(), ex.what());
        } catch (...) {
            reportError(event.type(), "unknown exception");
        }
        if (event.stoppedNow_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& incoming) {
    std::unique_ptr<Event> copy;
    Event* ev = &incoming;
    if (incoming.target_) {
        copy = incoming.clone();
        ev = copy.get();
    }
    Event& event = *ev;

    // Hold every node of the path so listeners that detach or drop nodes cannot free them under us.
    // The lists come from a pool (a listener may dispatch in turn): a frame sends thousands of
    // events, and growing two fresh lists for each was most of the heap's traffic of a frame.
    PathScratch scratch;
    auto& keep = scratch.lists->keep;
    auto& path = scratch.lists->path;  // ancestors, nearest first
    keep.push_back(weak_from_this().lock());
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        path.push_back(p);
        keep.push_back(p->weak_from_this().lock());
    }

    event.target_ = this;
    event.phase_ = EventPhase::Capturing;
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it)
        (*it)->invoke(event, true);
    if (!event.stopped_) {
        event.phase_ = EventPhase::AtTarget;
        invoke(event, false);
    }
    if (event.bubbles_) {
        event.phase_ = EventPhase::Bubbling;
        for (auto* p : path) {
            if (event.stopped_) break;
            p->invoke(event, false);
        }
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.prevented_;
}

}  // namespace platform::events
