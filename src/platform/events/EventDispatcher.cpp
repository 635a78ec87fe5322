#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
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
}  // namespace

EventDispatcher::EntryList* EventDispatcher::Table::find(std::string_view type) {
    for (auto& [t, list] : byType)
        if (t == type) return &list;
    return nullptr;
}

const EventDispatcher::EntryList* EventDispatcher::Table::find(std::string_view type) const {
    return const_cast<Table*>(this)->find(type);
}

void EventDispatcher::setErrorHandler(ErrorHandler h) {
    errorHandler() = std::move(h);
}

EventDispatcher::~EventDispatcher() {
    if (!table_) return;
    for (auto& [type, list] : table_->byType)
        for (auto& e : list)
            e->removed = true;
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
    if (!table_) table_ = std::make_unique<Table>();
    EntryList* found = table_->find(type);
    if (!found) found = &table_->byType.emplace_back(type, EntryList{}).second;
    auto& list = *found;
    for (auto& e : list) {
        // Same key and phase: the runtime keeps the first registration.
        if (!e->removed && e->key == key && e->capture == capture) return;
    }
    auto entry = std::make_shared<Entry>(
        Entry{key, std::move(fn), capture, priority, table_->nextOrder++, false, thunk});
    // Higher priority first; equal priority in order of adding.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    list.insert(at, std::move(entry));
    listenerCountChanged(type, list.size());
}

void EventDispatcher::removeKeyed(const std::string& type, const Key& key, bool capture) {
    if (!table_) return;
    EntryList* found = table_->find(type);
    if (!found) return;
    auto& list = *found;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->key == key && (*e)->capture == capture) {
            (*e)->removed = true;
            list.erase(e);
            break;
        }
    }
    // An emptied list stays: a node that listens again (a clip played and stopped in turn) finds
    // it instead of asking the heap for it each time.
    listenerCountChanged(type, list.size());
}

void EventDispatcher::removeListenersOf(const void* owner) {
    if (!owner || !table_) return;
    // Emptied lists stay, as in removeKeyed; the types keep their places, so the touched ones are
    // noted by place (a type a listener adds meanwhile goes at the end). A node listens for few
    // types: the places are bits of a word, a view's going asks the heap for no list of them.
    const std::size_t types = table_->byType.size();
    std::uint64_t few = 0;
    std::vector<std::size_t> many;
    for (std::size_t i = 0; i < types; ++i) {
        auto& list = table_->byType[i].second;
        auto before = list.size();
        std::erase_if(list, [&](const auto& e) {
            if (e->key.owner != owner) return false;
            e->removed = true;
            return true;
        });
        if (list.size() == before) continue;
        if (i < 64)
            few |= std::uint64_t{1} << i;
        else
            many.push_back(i);
    }
    const auto tell = [this](std::size_t i) {
        if (!table_ || i >= table_->byType.size()) return false;  // a listener emptied the table meanwhile
        const std::string type = table_->byType[i].first;
        listenerCountChanged(type, countOf(type));
        return true;
    };
    for (std::size_t i = 0; few != 0 && i < 64; ++i, few >>= 1)
        if ((few & 1) != 0 && !tell(i)) return;
    for (std::size_t i : many)
        if (!tell(i)) return;
}

void EventDispatcher::removeAllEventListeners() {
    if (!table_) return;
    std::vector<std::string> types;
    for (auto& [type, list] : table_->byType) {
        for (auto& e : list)
            e->removed = true;
        if (!list.empty()) types.push_back(type);
    }
    table_->byType.clear();
    for (auto& t : types)
        listenerCountChanged(t, 0);
}

std::size_t EventDispatcher::countOf(const std::string& type) const {
    if (!table_) return 0;
    const EntryList* list = table_->find(type);
    return list ? list->size() : 0;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return countOf(type) > 0;
}

bool EventDispatcher::hasCaptureListener(std::string_view type) const {
    if (!table_) return false;
    const EntryList* list = table_->find(type);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [](const auto& e) { return e->capture; });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    if (!table_) return;
    const EntryList* list = table_->find(event.type());
    if (!list || list->empty()) return;
    EntryList snapshot = *list;  // listeners may change the list while we run
    event.currentTarget_ = this;
    for (auto& e : snapshot) {
        if (e->removed || e->capture != capturePhase) continue;
        try {
            if (e->thunk) {
                e->thunk(e->key, event);  // the snapshot keeps the entry, and so the key
            } else {
                Listener fn = e->fn;  // keep the callable alive even if it removes itself
                fn(event);
            }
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
