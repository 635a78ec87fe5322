#pragma once
// Listener registry and the three-phase dispatch (capture, target, bubble) along eventParent().
//
// Listeners are keyed either by the id returned from addEventListener or by an owner object and
// member function, so removing it needs no stored id. Re-adding a pair that is registered for the
// same phase changes nothing: the first registration keeps its priority and place, as the
// runtime the game was written for does (a relay added "once per type" relies on it).
// A listener removed during a dispatch is not called afterwards; one added during it waits for
// the next dispatch. A dispatch calls the listeners in place: none is copied, and one removed or
// added meanwhile keeps the others where they are until the dispatch ends.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"

namespace platform::events {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
  public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // useWeak is accepted for the game's calls; listeners are held strongly.
    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false,
                                int priority = 0, bool useWeak = false);
    void removeEventListener(const std::string& type, ListenerId id, bool useCapture = false);

    template <typename T, typename E>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0, bool useWeak = false) {
        // Called through the key itself: no callable is made (a capture of the owner and the
        // member pointer is too large to sit in a std::function without a block of its own).
        addKeyed(type, keyOf(owner, method), Listener{}, &callMember<T, E>, useCapture, priority);
        (void)useWeak;
    }
    template <typename T, typename E>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(E&),
                             bool useCapture = false) {
        removeKeyed(type, keyOf(owner, method), useCapture);
    }
    // Drops every listener registered with this owner.
    void removeListenersOf(const void* owner);
    void removeAllEventListeners();

    bool hasEventListener(const std::string& type) const;
    // True when a listener of the type is registered for the capture phase.
    bool hasCaptureListener(std::string_view type) const;
    // True when this node or an ancestor listens for the type in any phase.
    bool willTrigger(const std::string& type) const;

    // Returns false when a listener prevented the default action. An event that was sent
    // before is cloned first.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(static_cast<Event&>(event)); }

    // A listener that throws is reported here and the dispatch goes on; nothing escapes into the
    // frame loop. The default writes to stderr.
    using ErrorHandler = std::function<void(const std::string& type, const std::string& what)>;
    static void setErrorHandler(ErrorHandler h);

    // The next node up for capture and bubbling; display nodes return their parent.
    virtual EventDispatcher* eventParent() const { return nullptr; }

  protected:
    // Display nodes track listeners of broadcast events (enter frame and the like).
    virtual void listenerCountChanged(const std::string& type, std::size_t count) {
        (void)type;
        (void)count;
    }

  private:
    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 16> method{};
        ListenerId id = 0;
        bool operator==(const Key& o) const { return owner == o.owner && method == o.method && id == o.id; }
    };
    // A listener added as owner and member function: called with its key.
    using Thunk = void (*)(const Key&, Event&);
    struct Entry;
    template <typename T, typename M>
    static Key keyOf(T* owner, M method) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a listener key");
        Key k;
        k.owner = owner;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    template <typename T, typename E>
    static void callMember(const Key& k, Event& e) {
        using M = void (T::*)(E&);
        M method;
        std::memcpy(&method, k.method.data(), sizeof(M));
        if (auto* typed = dynamic_cast<E*>(&e))
            (static_cast<T*>(const_cast<void*>(k.owner))->*method)(*typed);
    }
    void addKeyed(const std::string& type, const Key& key, Listener fn, Thunk thunk, bool capture,
                  int priority);
    void removeKeyed(const std::string& type, const Key& key, bool capture);
    void invoke(Event& event, bool capturePhase);
    std::size_t countOf(const std::string& type) const;

    // Most nodes never listen: their table is not made, which keeps the dispatcher's part of a
    // display node to two words and a pointer. A node that listens has one block: the listeners of
    // every type side by side, their type names shared by all nodes.
    struct Table;
    Table* table_ = nullptr;
    // After the last dispatch through the table ends: drops the removed listeners and places the
    // ones added meanwhile.
    void settle();
};

}  // namespace platform::events
