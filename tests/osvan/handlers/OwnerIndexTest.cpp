#include "osvan/core/handlers/OwnerIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "osvan/core/handlers/SlotIndex.h"

using osvan::core::handlers::CallbackKey;
using osvan::core::handlers::OwnerIndex;
using osvan::core::handlers::SlotIndex;

namespace {
std::size_t tagOf(const CallbackKey& key) {
    std::size_t tag;
    std::memcpy(&tag, key.method.data(), sizeof(tag));
    return tag;
}
}  // namespace

// Keys come and go in any order, so that erasing pulls back the keys probed past the hole: each
// key left must still be found under its slot, and none erased.
TEST(SlotIndex, KeysSetAndErasedInAnyOrderAreFoundAsAMapWouldFindThem) {
    std::vector<char> owners(4096);
    std::mt19937 random(7);
    SlotIndex<CallbackKey> index;
    std::map<std::pair<const void*, std::size_t>, std::uint32_t> model;
    for (int round = 0; round < 20000; ++round) {
        const void* owner = &owners[random() % owners.size()];
        const std::size_t tag = random() % 3;
        const CallbackKey key = CallbackKey::tagged(owner, tag);
        if (random() % 3 == 0) {
            index.erase(key);
            model.erase({owner, tag});
        } else {
            const auto slot = static_cast<std::uint32_t>(round);
            index.set(key, slot);
            model[{owner, tag}] = slot;
        }
    }
    ASSERT_EQ(index.size(), model.size());
    for (std::size_t i = 0; i < owners.size(); ++i)
        for (std::size_t tag = 0; tag < 3; ++tag) {
            const auto it = model.find({&owners[i], tag});
            EXPECT_EQ(index.find(CallbackKey::tagged(&owners[i], tag)),
                      it == model.end() ? SlotIndex<CallbackKey>::kNone : it->second);
        }
}

// Entries taken off in any order, by entry or by owner, leave each owner exactly its own keys, and
// an owner whose keys all went (or that never held one) gives none.
TEST(OwnerIndex, EachOwnerGivesBackExactlyTheKeysItStillHolds) {
    std::vector<char> owners(64);
    std::mt19937 random(11);
    OwnerIndex<CallbackKey> index;
    struct Held {
        const void* owner;
        CallbackKey key;
        OwnerIndex<CallbackKey>::Entry entry;
    };
    std::vector<Held> held;
    std::size_t next = 0;
    for (int round = 0; round < 3000; ++round) {
        const int what = static_cast<int>(random() % 5);
        if (what < 3 || held.empty()) {
            const void* owner = &owners[random() % owners.size()];
            const CallbackKey key = CallbackKey::tagged(owner, next++);
            held.push_back({owner, key, index.add(owner, key)});
        } else if (what == 3) {
            const std::size_t i = random() % held.size();
            index.remove(held[i].entry);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            const void* owner = &owners[random() % owners.size()];
            std::set<std::size_t> expected, got;
            for (const Held& h : held)
                if (h.owner == owner) expected.insert(tagOf(h.key));
            CallbackKey key;
            while (index.takeOne(owner, key)) {
                EXPECT_EQ(key.owner, owner);
                got.insert(tagOf(key));
            }
            EXPECT_EQ(got, expected);
            std::erase_if(held, [owner](const Held& h) { return h.owner == owner; });
        }
    }
    CallbackKey key;
    for (const Held& h : held)
        EXPECT_TRUE(index.mayHold(h.owner));
    for (char& owner : owners)
        while (index.takeOne(&owner, key)) {
        }
    // All gone: nothing is held, whoever asks.
    EXPECT_FALSE(index.mayHold(&owners[0]));
    EXPECT_FALSE(index.takeOne(&owners[1], key));
}
