#include "platform/data/TextArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "platform/data/Value.h"

namespace platform::data {

// At the start of each chunk, which is aligned to its size so that a block finds it by masking.
struct TextArena::Chunk {
    // Blocks in it, plus kCutting while the arena cuts from it: the arena counts its blocks without
    // touching the shared counter and settles them in one step when it moves on.
    std::atomic<std::int64_t> live{kCutting};
    static constexpr std::int64_t kCutting = std::int64_t(1) << 40;
};

namespace {

// Freed chunks kept for the thread's next decode: handing them back to the system each time made
// every decode fault in fresh pages.
class ChunkCache {
  public:
    static constexpr std::size_t kKeep = 512;  // 16 MiB: what a large reply spreads over
    ~ChunkCache() {
        while (head_) {
            Free* next = head_->next;
            std::free(head_);
            head_ = next;
        }
    }
    void* take() {
        if (!head_) return nullptr;
        Free* f = head_;
        head_ = f->next;
        --count_;
        return f;
    }
    bool keep(void* chunk) {
        if (count_ >= kKeep) return false;
        head_ = new (chunk) Free{head_};
        ++count_;
        return true;
    }

  private:
    struct Free {
        Free* next;
    };
    Free* head_ = nullptr;
    std::size_t count_ = 0;
};

ChunkCache& cache() {
    thread_local ChunkCache c;
    return c;
}
}  // namespace

TextArena::~TextArena() {
    if (chunk_) leave();
}

void TextArena::leave() {
    // Blocks already released have taken their share off kCutting; what is left above the blocks
    // still live goes now, and the chunk is freed when nothing in it is held any more.
    const std::int64_t settle = Chunk::kCutting - static_cast<std::int64_t>(cut_);
    if (chunk_->live.fetch_sub(settle, std::memory_order_acq_rel) == settle) discard(chunk_);
    chunk_ = nullptr;
    cut_ = 0;
}

void TextArena::drop(Chunk* chunk) {
    // The chunk's last block (the arena has moved on) needs no locked update.
    if (chunk->live.load(std::memory_order_acquire) == 1 ||
        chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
        discard(chunk);
}

void TextArena::discard(Chunk* chunk) {
    chunk->~Chunk();
    if (!cache().keep(chunk)) std::free(chunk);
}

void TextArena::tooLarge() {
    throw std::length_error("arena block larger than a chunk");
}

void TextArena::nextChunk() {
    void* memory = cache().take();
    if (!memory) memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!memory) throw std::bad_alloc();
    if (chunk_) leave();
    chunk_ = new (memory) Chunk;
    used_ = kHeader;
}

Value TextArena::longText(std::string_view s) {
    return ownBlock() ? Value(s) : Value::inArena(s, *this);
}

Value TextArena::object(std::size_t members) {
    if (!ownBlock()) return Value::objectInArena(*this, members);
    Value v = Value::object();
    v.asObject().members().reserve(members);
    return v;
}

Value TextArena::array(std::size_t elements) {
    if (!ownBlock()) return Value::arrayInArena(*this, elements);
    Value v = Value::array();
    v.asArray().reserve(elements);
    return v;
}

}  // namespace platform::data
