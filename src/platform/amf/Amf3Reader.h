#pragma once
// AMF3 bytes to Value.
//
// Objects become Value objects (className() carries the alias); arrays with only a dense part
// become arrays, arrays with named members become objects (dense part under "0".."n-1" first,
// then the named members); vectors become arrays; dictionaries become objects with their keys
// as text; XML and XML documents become text; byte arrays bytes; dates dates. Integers are Int,
// doubles Number. A reference back to an object still being read (a cycle) is refused, as Values
// shared by reference cannot hold cycles.
//
// Until a decode returns, the values it makes are its thread's alone: it counts their holders
// without locked updates. A class reader must not hand what it reads to another thread before then.
// The reference tables name the values the tree holds without counting them; a value the decode
// lets go of before its end (a repeated name's, a dictionary's key) and whatever a class reader
// reads are held until the end, as the tables may still name them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfInput.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/data/TextArena.h"
#include "platform/data/Value.h"

namespace platform::amf {

class Amf3Reader {
  public:
    Amf3Reader(const std::uint8_t* p, std::size_t n, const AmfLimits& limits = {},
               const ClassRegistry& registry = ClassRegistry::global());
    // Reads from a cursor shared with an enclosing reader (the AMF0 switch); keeps its own tables.
    explicit Amf3Reader(AmfInput& in, const ClassRegistry& registry = ClassRegistry::global());
    ~Amf3Reader();
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    // One value from the start of the bytes; what follows it is left unread. Throws AmfError.
    static platform::data::Value decode(const std::uint8_t* p, std::size_t n, const AmfLimits& limits = {},
                                        const ClassRegistry& registry = ClassRegistry::global());
    static platform::data::Value decode(const std::vector<std::uint8_t>& b, const AmfLimits& limits = {}) {
        return decode(b.data(), b.size(), limits);
    }

    platform::data::Value readValue();
    AmfInput& input() { return *in_; }

    // For externalizable readers.
    std::uint8_t readUnsignedByte() { return in_->u8(); }
    std::uint16_t readUnsignedShort() { return in_->u16(); }
    std::uint32_t readUnsignedInt() { return in_->u32(); }
    double readDouble() { return in_->f64(); }
    std::string readUTF();
    std::vector<std::uint8_t> readBytes(std::size_t n);

  private:
    struct Traits {
        std::string className;
        // One copy for every object of these traits: a reference must not copy a long name again.
        std::shared_ptr<const std::string> sharedName;
        bool externalizable = false;
        bool dynamic = false;
        bool uniqueSealed = true;  // sealed names can be appended without a lookup
        std::vector<platform::data::ValueKey> sealed;
        // The last object of these traits at each nesting among themselves (a row's nested object
        // of the same traits compares with the last row's nested one, not with its parent).
        struct Level {
            // Its dynamic member names, known distinct. Names that repeat through the string table
            // are the same place in it, so a matching prefix needs no lookup.
            std::vector<std::uint32_t> names;  // string table places
            // Its members: the next object there gets room for as many. Anonymous objects all
            // share one traits, so its widest object (a list's row) would give every small object
            // nested in the rows a row's worth of room.
            std::size_t width = 0;
        };
        // Each level on its own: a nested object adding one leaves the others in place.
        mutable std::vector<std::unique_ptr<Level>> levels;
        mutable std::size_t open = 0;  // objects of these traits being read, one inside the other
    };

    platform::data::Value readMarked(std::uint8_t marker);
    // Every marker but the ones readMarked takes itself.
    platform::data::Value readOther(std::uint8_t marker);
    platform::data::Value readMember();
    // The input's cursor and count of values, held in registers through a member loop: a store
    // into the values being built would make the compiler reload them from the input.
    struct Cursor {
        const std::uint8_t* p;
        const std::uint8_t* end;
        std::size_t values;
        std::size_t maxValues;
    };
    platform::data::Value readMemberAt(Cursor& at);
    void appendMemberAt(platform::data::ValueObject::Members& members, platform::data::ValueKey&& name,
                        Cursor& at);
    void countAt(Cursor& at) {
        if (++at.values > at.maxValues) [[unlikely]] {
            in_->resume(at.p, at.values);
            in_->failValues();
        }
    }
    // Runs a read through the input: hands it the cursor and takes it back after.
    template <typename Read>
    auto handOver(Cursor& at, Read read) {
        in_->resume(at.p, at.values);
        auto v = read();
        at.p = in_->cursor();
        at.values = in_->values();
        return v;
    }
    std::string readString();
    // A member name's place in the string table, or kNoKey for the empty name that ends a list.
    static constexpr std::uint32_t kNoKey = 0xFFFFFFFF;
    std::uint32_t readKey();
    // A name given in full (header h), made a new string table entry; kNoKey for the empty one.
    std::uint32_t newKey(std::uint32_t h);
    // The name at that place as a key: its text is made once and shared by every member it names.
    platform::data::ValueKey keyAt(std::uint32_t place);
    platform::data::ValueKey readSealedName();
    void setMember(platform::data::ValueObject& obj, std::string_view name, platform::data::Value v);
    // Sets or replaces a member; a replaced value is held until the decode ends.
    void putMember(platform::data::ValueObject& obj, std::string_view name, platform::data::Value v);
    // The text at that place of the string table made on its first use, with no holder yet: the
    // caller's copy is its first.
    void madeText(std::size_t place);
    // Held until the decode ends: a copy made while a class reader reads (which may drop it), or a
    // value the decode itself lets go of. Out of line: the member loops take neither.
    void keep(const platform::data::Value& v);
    void letGo(platform::data::Value&& v);
    platform::data::Value readStringValue();
    platform::data::Value readDate();
    platform::data::Value readXml();
    platform::data::Value readByteArray();
    platform::data::Value readArray();
    platform::data::Value readObject();
    platform::data::Value readExternal(const Traits& t);
    platform::data::Value referencedValue(std::size_t i);
    platform::data::Value readVector(std::uint8_t marker);
    platform::data::Value readDictionary();
    // Stays valid while more traits are read: each traits is held on its own.
    const Traits& readTraits(std::uint32_t header);
    const Traits& readNewTraits(std::uint32_t header);
    // Header of a referable value: returns true (and sets out) for a reference.
    // Inline for the common case, a value given in full; a reference is looked up out of line.
    bool reference(std::uint32_t header, platform::data::Value& out) {
        if (header & 1) return false;
        referenced(header >> 1, out);
        return true;
    }
    void referenced(std::size_t i, platform::data::Value& out);
    std::size_t addObject(const platform::data::Value& v);
    void setObject(std::size_t slot, const platform::data::Value& v);
    // complete_ flags: the object was read to its end; it came from a class reader (and may be held
    // by others, so a reference to it counts with a locked update).
    static constexpr std::uint8_t kDone = 1;
    static constexpr std::uint8_t kForeign = 2;
    void done(std::size_t slot) { complete_[slot] = kDone; }
    std::string keyText(const platform::data::Value& key) const;
    [[noreturn, gnu::noinline, gnu::cold]] void badStringReference(std::size_t i) const;
    // The tables' buffers of the thread's last decode, taken up front and given back emptied.
    void takeTables();

    AmfInput own_;
    AmfInput* in_;
    const ClassRegistry& registry_;
    platform::data::TextArena texts_;  // before what holds texts from it
    // The string table: each text where it lies in the input, and its value once one was asked for.
    std::vector<std::string_view> stringViews_;
    std::vector<platform::data::TextArena::Alias> strings_;
    std::vector<platform::data::TextArena::Alias> objects_;
    std::vector<platform::data::Value> kept_;
    std::size_t external_ = 0;            // class readers reading, one inside the other
    std::vector<std::uint8_t> complete_;  // bytes: a bit vector's append costs several times more
    // Each on its own, as references to a traits outlive the next one read; a deque's indexing
    // cost a division per object.
    std::vector<std::unique_ptr<Traits>> traits_;
};

}  // namespace platform::amf
