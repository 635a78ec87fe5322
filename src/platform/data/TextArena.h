#pragma once
// Where a decoder puts the texts, objects (with their members) and arrays of one decoded tree: blocks
// cut from 32 KiB chunks instead of one heap block each, so that building and freeing a reply with
// hundreds of thousands of values costs a few large allocations. A chunk goes when the last text in it does
// (and the arena has moved on), so a text kept from a dropped tree keeps its chunk.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/data/Value.h"

namespace platform::data {

class TextArena {
  public:
    static constexpr std::size_t kChunkBytes = 32 * 1024;
    // Texts of a small decode get heap blocks of their own: a chunk is worth it only for many, and
    // one kept text would pin it.
    static constexpr std::size_t kOwnBlocks = 256;

    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // An input of at least a chunk's size fills chunks anyway: its values go to the arena from the
    // first, as heap blocks for its first kOwnBlocks would only add allocations to build and free.
    void expect(std::size_t inputBytes) {
        if (inputBytes >= kChunkBytes) texts_ = kOwnBlocks;
    }
    // After the first kOwnBlocks, each with its block (and an object's members) in this arena.
    Value text(std::string_view s) {
        if (s.size() <= Value::kInlineText) return Value::inlineText(s);
        return longText(s);
    }
    // The same for a text followed by at least kInlineText readable bytes (a parser's padded
    // buffer): a short one is copied in one fixed-size move.
    Value paddedText(std::string_view s) {
        if (s.size() > Value::kInlineText) return longText(s);
        Value v(Value::Type::String);
        v.tag_ = static_cast<std::uint8_t>(Value::kInlineTag + s.size());
        std::memcpy(v.inlineChars(), s.data(), Value::kInlineText);
        return v;
    }
    // A member name made the same way: a long one shares its block with every copy.
    ValueKey paddedKey(std::string_view s) { return ValueKey(paddedText(s)); }
    // A decoder's copies of the values it made, for its tree, while no other thread can see them:
    // the count of holders changes without a locked update (a decode takes thousands). Not for a
    // value anything else may hold.
    static Value ownCopy(const Value& v) {
        Value c;
        std::memcpy(static_cast<void*>(&c), &v, sizeof(Value));
        if (c.counted())
            c.ref_->uses.store(c.ref_->uses.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return c;
    }
    static ValueKey ownKeyOf(const Value& text) { return ValueKey(ownCopy(text)); }
    static ValueKey ownKeyOf(const ValueKey& key) { return ownKeyOf(key.text()); }
    // A decoder's table entry for a value its tree holds: the value, counting no holder, so that the
    // tables of a large reply go without a look at each value (cold in memory by then). Valid while
    // something else holds the value; a new one is undefined.
    union Alias {
        Value value;
        Alias() : value() {}
        Alias(const Alias& o) : value() { std::memcpy(static_cast<void*>(&value), &o.value, sizeof(Value)); }
        Alias& operator=(const Alias& o) {
            std::memcpy(static_cast<void*>(&value), &o.value, sizeof(Value));
            return *this;
        }
        ~Alias() {}
    };
    static Alias aliasOf(const Value& v) {
        Alias a;
        std::memcpy(static_cast<void*>(&a.value), &v, sizeof(Value));
        return a;
    }
    // A value just made, left with no holder: the first ownCopy of it is its first.
    static void unheld(Value& v) {
        if (v.counted()) v.ref_->uses.store(0, std::memory_order_relaxed);
    }
    // An empty object with room for that many members.
    Value object(std::size_t members);
    // An empty array with room for that many elements.
    Value array(std::size_t elements = 0);

    // A block's chunk lets it go; the last one frees the chunk.
    static void release(void* block) {
        drop(reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1)));
    }

  private:
    friend class Value;
    struct Chunk;
    Value longText(std::string_view s);
    static void drop(Chunk* chunk);
    static void discard(Chunk* chunk);
    // Settles the current chunk's count as the arena moves on from it.
    void leave();
    // `blocks` blocks laid end to end in one cut, each released on its own. Inline, with the move
    // to a fresh chunk out of line: it runs once per value of a large decode.
    void* allocate(std::size_t bytes, std::size_t blocks = 1) {
        if (bytes > kChunkBytes - kHeader) [[unlikely]]
            tooLarge();
        bytes = (bytes + 7) & ~std::size_t(7);
        if (!chunk_ || used_ + bytes > kChunkBytes) [[unlikely]]
            nextChunk();
        void* p = reinterpret_cast<char*>(chunk_) + used_;
        used_ += bytes;
        cut_ += blocks;
        return p;
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void tooLarge();
    [[gnu::noinline]] void nextChunk();
    bool ownBlock() {
        if (texts_ >= kOwnBlocks) return false;
        ++texts_;
        return true;
    }

    static constexpr std::size_t kHeader = 64;  // keeps the blocks off the counter's cache line

    Chunk* chunk_ = nullptr;
    std::size_t used_ = 0;
    std::size_t cut_ = 0;  // blocks cut from chunk_
    std::size_t texts_ = 0;
};

}  // namespace platform::data
