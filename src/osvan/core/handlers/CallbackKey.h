#pragma once
// Identity of a callback: the owner object and the member function, so that registering the same
// method of the same object again replaces, and clearing it removes.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

namespace osvan::core::handlers {

struct CallbackKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <class C, class M>
    static CallbackKey of(const C* owner, M C::*fn) {
        static_assert(sizeof(fn) <= sizeof(CallbackKey::method), "member pointer too large");
        CallbackKey k;
        k.owner = owner;
        std::memcpy(k.method.data(), &fn, sizeof(fn));
        return k;
    }
    // A key named by a tag of the owner's choosing (for callbacks that are not member functions).
    static CallbackKey tagged(const void* owner, std::size_t tag) {
        CallbackKey k;
        k.owner = owner;
        std::memcpy(k.method.data(), &tag, sizeof(tag));
        return k;
    }

    // Calls the method a key made by `of` names on its owner, read back as the C it was made from.
    template <class C>
    static void callMember(const CallbackKey& key) {
        void (C::*fn)();
        std::memcpy(&fn, key.method.data(), sizeof(fn));
        (const_cast<C*>(static_cast<const C*>(key.owner))->*fn)();
    }

    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

struct CallbackKeyHash {
    std::size_t operator()(const CallbackKey& k) const {
        std::size_t h = std::hash<const void*>()(k.owner);
        for (unsigned char c : k.method)
            h = h * 131 + c;
        return h;
    }
};

}  // namespace osvan::core::handlers
