#include "platform/data/TextArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/data/Value.h"

namespace platform::data {

// At the start of each chunk, which is aligned to its size so that a block finds it by masking.
struct TextArena::Chunk {
    std::atomic<std::int64_t> live{1};  // blocks in it, plus one while the arena cuts from it
};

namespace {
constexpr std::size_t kHeader = 64;  // keeps the blocks off the counter's cache line
}

TextArena::~TextArena() {
    if (chunk_) drop(chunk_);
}

void TextArena::release(void* block) {
    drop(reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1)));
}

void TextArena::drop(Chunk* chunk) {
    if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        chunk->~Chunk();
        std::free(chunk);
    }
}

void* TextArena::allocate(std::size_t bytes) {
    bytes = (bytes + 7) & ~std::size_t(7);
    if (!chunk_ || used_ + bytes > kChunkBytes) {
        void* memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
        if (!memory) throw std::bad_alloc();
        if (chunk_) drop(chunk_);
        chunk_ = new (memory) Chunk;
        used_ = kHeader;
    }
    void* p = reinterpret_cast<char*>(chunk_) + used_;
    used_ += bytes;
    chunk_->live.fetch_add(1, std::memory_order_relaxed);
    return p;
}

Value TextArena::text(std::string_view s) {
    if (texts_ < kOwnBlocks) {
        ++texts_;
        return Value(s);
    }
    return Value::inArena(s, *this);
}

}  // namespace platform::data
