#include "platform/amf/Amf3Reader.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "platform/amf/Amf3Markers.h"

namespace platform::amf {

using platform::data::TextArena;
using platform::data::Value;
using platform::data::ValueKey;

namespace {
// Table buffers kept from the thread's last decode: allocating them afresh for every reply cost
// three large requests, each of which made the allocator consolidate the blocks the last tree freed.
struct SpareTables {
    // Buffers past this many entries go back to the allocator rather than pin a huge reply's worth.
    static constexpr std::size_t kKeep = 64 * 1024;
    std::vector<std::string_view> views;
    std::vector<TextArena::Alias> strings;
    std::vector<TextArena::Alias> objects;
    std::vector<std::uint8_t> complete;
};

SpareTables& spareTables() {
    thread_local SpareTables spare;
    return spare;
}

// Sign-extends a 29-bit integer.
std::int32_t signed29(std::uint32_t u) {
    return (u & 0x10000000u) ? static_cast<std::int32_t>(u) - 0x20000000 : static_cast<std::int32_t>(u);
}

template <typename T>
void giveBack(std::vector<T>& from, std::vector<T>& to) {
    from.clear();
    if (from.capacity() <= SpareTables::kKeep && from.capacity() > to.capacity()) from.swap(to);
}
}  // namespace

Amf3Reader::Amf3Reader(const std::uint8_t* p, std::size_t n, const AmfLimits& limits,
                       const ClassRegistry& registry)
    : own_(p, n, limits), in_(&own_), registry_(registry) {
    takeTables();
}

Amf3Reader::Amf3Reader(AmfInput& in, const ClassRegistry& registry)
    : own_(nullptr, 0), in_(&in), registry_(registry) {
    takeTables();
}

void Amf3Reader::takeTables() {
    // A reader nested in another's decode finds the spare taken and starts empty.
    SpareTables& spare = spareTables();
    stringViews_.swap(spare.views);
    strings_.swap(spare.strings);
    objects_.swap(spare.objects);
    complete_.swap(spare.complete);
}

Amf3Reader::~Amf3Reader() {
    // The tables count no holder: they go without a look at the values.
    SpareTables& spare = spareTables();
    giveBack(stringViews_, spare.views);
    giveBack(strings_, spare.strings);
    giveBack(objects_, spare.objects);
    giveBack(complete_, spare.complete);
}

Value Amf3Reader::decode(const std::uint8_t* p, std::size_t n, const AmfLimits& limits,
                         const ClassRegistry& registry) {
    Amf3Reader r(p, n, limits, registry);
    // Tables sized from the input (never from what it claims) save most of their regrowth.
    r.strings_.reserve(n / 64);
    r.stringViews_.reserve(n / 64);
    r.objects_.reserve(n / 32);
    r.texts_.expect(n);
    return r.readValue();
}

std::string Amf3Reader::readUTF() {
    std::size_t n = in_->length(in_->u16());
    const std::uint8_t* p = in_->take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::vector<std::uint8_t> Amf3Reader::readBytes(std::size_t n) {
    const std::uint8_t* p = in_->take(in_->length(n));
    return std::vector<std::uint8_t>(p, p + n);
}

// Inlined where names are read outside the member loops (sealed names, class names), which read
// theirs from their own cursor.
[[gnu::always_inline]] inline std::uint32_t Amf3Reader::readKey() {
    std::uint32_t h = in_->u29();
    if (!(h & 1)) {
        std::size_t i = h >> 1;
        if (i >= strings_.size()) [[unlikely]]
            badStringReference(i);
        // No copy to count: a short name lies inside its member, a long one is shared.
        return static_cast<std::uint32_t>(i);
    }
    return newKey(h);
}

[[gnu::always_inline]] inline std::uint32_t Amf3Reader::newKey(std::uint32_t h) {
    std::size_t n = in_->length(h >> 1);
    if (n == 0) return kNoKey;
    // A view into the input, stable for the whole decode.
    stringViews_.push_back(std::string_view(reinterpret_cast<const char*>(in_->take(n)), n));
    strings_.emplace_back();
    return static_cast<std::uint32_t>(strings_.size() - 1);
}

// Out of line: inlined, the member loops kept their keys in memory, read back whole from two
// stores, a stall per member.
[[gnu::noinline]] void Amf3Reader::madeText(std::size_t place) {
    Value& text = strings_[place].value;
    text = texts_.text(stringViews_[place]);
    // The table counts no holder: the caller's copy is the first.
    TextArena::unheld(text);
    if (external_) [[unlikely]]
        keep(text);
}

[[gnu::always_inline]] inline ValueKey Amf3Reader::keyAt(std::uint32_t place) {
    const Value& text = strings_[place].value;
    if (text.isUndefined()) [[unlikely]]
        madeText(place);
    return TextArena::ownKeyOf(text);
}

[[gnu::noinline]] void Amf3Reader::keep(const Value& v) {
    kept_.push_back(TextArena::ownCopy(v));
}

[[gnu::noinline]] void Amf3Reader::letGo(Value&& v) {
    kept_.push_back(std::move(v));
}

void Amf3Reader::setMember(platform::data::ValueObject& obj, std::string_view name, Value v) {
    // The name is made afresh: a long one is a copy, which counts against the budget.
    if (name.size() > Value::kInlineText) in_->countCopied(name.size());
    putMember(obj, name, std::move(v));
}

[[gnu::noinline]] void Amf3Reader::putMember(platform::data::ValueObject& obj, std::string_view name,
                                             Value v) {
    Value& member = obj.at(name);
    if (!member.isUndefined()) letGo(std::move(member));
    member = std::move(v);
}

ValueKey Amf3Reader::readSealedName() {
    std::uint32_t place = readKey();
    return place == kNoKey ? ValueKey() : keyAt(place);
}

// The common scalars (integers, booleans, null) without a call through the full switch.
[[gnu::always_inline]] inline Value Amf3Reader::readMarked(std::uint8_t marker) {
    using namespace amf3;
    switch (marker) {
        case kInteger:
            return Value(signed29(in_->u29()));
        case kFalse:
            return Value(false);
        case kTrue:
            return Value(true);
        case kNull:
            return Value(nullptr);
        default:
            return readOther(marker);
    }
}

// A member's or element's value, inlined into the member loops.
[[gnu::always_inline]] inline Value Amf3Reader::readMember() {
    in_->countValue();
    return readMarked(in_->u8());
}

// An integer here, everything else through the input (handed the cursor and the count for it).
[[gnu::always_inline]] inline Value Amf3Reader::readMemberAt(Cursor& at) {
    countAt(at);
    if (at.end - at.p >= 5 && *at.p == amf3::kInteger) [[likely]] {
        ++at.p;
        return Value(signed29(AmfInput::u29At(at.p)));
    }
    return handOver(at, [&] { return readMarked(in_->u8()); });
}

// The same straight into a new member: an integer is made where it lies, as a Value made aside is
// stored in two halves and read back whole to be copied in, which the processor cannot forward.
[[gnu::always_inline]] inline void Amf3Reader::appendMemberAt(platform::data::ValueObject::Members& members,
                                                              ValueKey&& name, Cursor& at) {
    countAt(at);
    if (at.end - at.p >= 5 && *at.p == amf3::kInteger) [[likely]] {
        ++at.p;
        const std::int32_t i = signed29(AmfInput::u29At(at.p));
        members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                             std::forward_as_tuple(i));
        return;
    }
    Value v = handOver(at, [&] { return readMarked(in_->u8()); });
    members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                         std::forward_as_tuple(std::move(v)));
}

Value Amf3Reader::readValue() {
    return readMember();
}

Value Amf3Reader::readOther(std::uint8_t marker) {
    using namespace amf3;
    switch (marker) {
        case kUndefined:
            return Value();
        case kDouble:
            return Value(in_->f64());
        case kString:
            return readStringValue();
        case kXmlDoc:
        case kXml:
            return readXml();
        case kDate:
            return readDate();
        case kArray:
            return readArray();
        case kObject:
            return readObject();
        case kByteArray:
            return readByteArray();
        case kVectorInt:
        case kVectorUint:
        case kVectorDouble:
        case kVectorObject:
            return readVector(marker);
        case kDictionary:
            return readDictionary();
        default:
            in_->fail("unknown AMF3 marker " + std::to_string(marker));
    }
}

Value Amf3Reader::readStringValue() {
    std::uint32_t h = in_->u29();
    if (!(h & 1)) {
        std::size_t i = h >> 1;
        if (i >= strings_.size()) [[unlikely]]
            badStringReference(i);
        // A name read before is made a value on its first use as one.
        if (strings_[i].value.isUndefined()) madeText(i);
        return TextArena::ownCopy(strings_[i].value);
    }
    std::size_t n = in_->length(h >> 1);
    if (n == 0) return Value(std::string_view());
    const std::string_view text(reinterpret_cast<const char*>(in_->take(n)), n);
    stringViews_.push_back(text);
    strings_.emplace_back();
    madeText(strings_.size() - 1);
    return TextArena::ownCopy(strings_.back().value);
}

std::string Amf3Reader::readString() {
    const std::uint32_t place = readKey();
    return place == kNoKey ? std::string() : std::string(stringViews_[place]);
}

void Amf3Reader::badStringReference(std::size_t i) const {
    in_->fail("string reference " + std::to_string(i) + " out of range");
}

void Amf3Reader::referenced(std::size_t i, Value& out) {
    if (i >= objects_.size()) in_->fail("object reference " + std::to_string(i) + " out of range");
    if (!complete_[i]) in_->fail("object reference " + std::to_string(i) + " is a cycle");
    out = complete_[i] & kForeign ? objects_[i].value : TextArena::ownCopy(objects_[i].value);
}

std::size_t Amf3Reader::addObject(const Value& v) {
    objects_.push_back(TextArena::aliasOf(v));
    complete_.push_back(0);
    if (external_) [[unlikely]]
        keep(v);
    return objects_.size() - 1;
}

void Amf3Reader::setObject(std::size_t slot, const Value& v) {
    objects_[slot] = TextArena::aliasOf(v);
    if (external_) [[unlikely]]
        keep(v);
}

Value Amf3Reader::readDate() {
    std::uint32_t h = in_->u29();
    Value out;
    if (reference(h, out)) return out;
    out = Value::date(in_->f64());
    done(addObject(out));
    return out;
}

Value Amf3Reader::readXml() {
    std::uint32_t h = in_->u29();
    Value out;
    if (reference(h, out)) return out;
    std::size_t n = in_->length(h >> 1);
    const std::uint8_t* p = in_->take(n);
    out = texts_.text(std::string_view(reinterpret_cast<const char*>(p), n));
    done(addObject(out));
    return out;
}

Value Amf3Reader::readByteArray() {
    std::uint32_t h = in_->u29();
    Value out;
    if (reference(h, out)) return out;
    std::size_t n = in_->length(h >> 1);
    const std::uint8_t* p = in_->take(n);
    out = Value::bytes(platform::data::Bytes(p, p + n));
    done(addObject(out));
    return out;
}

Value Amf3Reader::readArray() {
    std::uint32_t h = in_->u29();
    Value out;
    if (reference(h, out)) return out;
    std::size_t n = in_->length(h >> 1);
    std::size_t slot = addObject(Value());
    AmfInput::Nest nest(*in_);

    std::vector<std::pair<std::string, Value>> named;
    for (std::string key = readString(); !key.empty(); key = readString()) {
        Value v = readValue();
        named.emplace_back(std::move(key), std::move(v));
    }
    in_->expectValues(n);
    Value dense = texts_.array(n);
    auto& items = dense.asArray();
    for (std::size_t i = 0; i < n; ++i)
        items.push_back(readMember());

    if (named.empty()) {
        out = dense;
    } else {
        out = Value::object();
        auto& obj = out.asObject();
        for (std::size_t i = 0; i < n; ++i)
            obj.set(std::to_string(i), std::move(items[i]));
        for (auto& [k, v] : named)
            putMember(obj, k, std::move(v));
    }
    setObject(slot, out);
    done(slot);
    return out;
}

// Inlined into readObject: most objects name traits read before.
[[gnu::always_inline]] inline const Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t header) {
    if (header & 2) return readNewTraits(header);
    std::size_t i = header >> 2;
    if (i >= traits_.size()) [[unlikely]]
        in_->fail("traits reference " + std::to_string(i) + " out of range");
    return *traits_[i];
}

const Amf3Reader::Traits& Amf3Reader::readNewTraits(std::uint32_t header) {
    Traits& t = *traits_.emplace_back(std::make_unique<Traits>());
    t.externalizable = header & 4;
    t.dynamic = header & 8;
    std::size_t count = in_->length(header >> 4);
    t.className = readString();
    if (!t.className.empty()) t.sharedName = std::make_shared<const std::string>(t.className);
    if (t.externalizable && count) in_->fail("externalizable traits with sealed members");
    t.sealed.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        t.sealed.push_back(readSealedName());
    std::unordered_set<std::string_view> seen;
    seen.reserve(count);
    for (const auto& name : t.sealed)
        t.uniqueSealed = t.uniqueSealed && seen.insert(name).second;
    return t;
}

Value Amf3Reader::readExternal(const Traits& t) {
    const ClassRegistry::External* ext = registry_.externalizable(t.className);
    if (!ext || !ext->read) in_->fail("externalizable class '" + t.className + "' has no registered reader");
    std::size_t slot = addObject(Value());
    Value out;
    // A reader's own failure (a wrong member kind, say) is a decode error like any other. What it
    // reads is held until the decode ends: it may drop what the tables name.
    struct Reading {
        std::size_t& depth;
        ~Reading() { --depth; }
    } reading{++external_};
    try {
        out = ext->read(*this);
    } catch (const AmfError&) {
        throw;
    } catch (const std::exception& e) {
        in_->fail("externalizable class '" + t.className + "': " + e.what());
    }
    // Whatever the class reader returns may be held elsewhere too.
    objects_[slot] = TextArena::aliasOf(out);
    kept_.push_back(out);
    complete_[slot] = kDone | kForeign;
    return out;
}

Value Amf3Reader::referencedValue(std::size_t i) {
    Value out;
    referenced(i, out);
    return out;
}

// Flattened: with the member appends and the scalar reads inlined, a decode takes a tenth fewer
// instructions than with them as calls. The object is made where it is returned: made aside and
// moved in, it would be read back whole while its halves are still on their way to memory.
[[gnu::flatten]] Value Amf3Reader::readObject() {
    std::uint32_t h = in_->u29();
    if (!(h & 1)) return referencedValue(h >> 1);
    const Traits& t = readTraits(h);
    AmfInput::Nest nest(*in_);
    if (t.externalizable) return readExternal(t);

    // The cursor and the count of values in registers; any read through the input gets them back
    // first and hands them on after.
    Cursor at{in_->cursor(), in_->end(), in_->values(), in_->limits().maxValues};
    // No more room than the input has bytes left (a member takes one at least): an empty object
    // after a wide one at the end of a reply must not reserve the wide one's room.
    const std::size_t room = std::min(t.open < t.levels.size() ? t.levels[t.open]->width : t.sealed.size(),
                                      static_cast<std::size_t>(at.end - at.p));
    Value out = texts_.object(room);
    auto& obj = out.asObject();
    if (t.sharedName) obj.setClassName(t.sharedName);
    std::size_t slot = addObject(out);
    // Members are appended directly while names are known to be distinct and the object small;
    // otherwise through set(), which replaces a repeated name and keeps a lookup index.
    auto& members = obj.members();
    bool viaSet = !t.uniqueSealed;
    for (const ValueKey& name : t.sealed) {
        if (viaSet)
            setMember(obj, name, readMemberAt(at));
        else
            appendMemberAt(members, TextArena::ownKeyOf(name), at);
    }
    if (t.dynamic) {
        // While the names repeat the last object's, nothing is recorded; from the first difference
        // on, this object's names replace the rest of the list, in the list's own buffer.
        // A nested object of the same traits takes the next level, which leaves this one in place.
        const std::size_t level = t.open;
        while (t.levels.size() <= level)
            t.levels.push_back(std::make_unique<Traits::Level>());
        Traits::Level& last = *t.levels[level];
        std::vector<std::uint32_t>& names = last.names;
        struct Open {
            const Traits& t;
            ~Open() { --t.open; }
        } open{t};
        ++t.open;
        // Held in locals: the member appends in between would make the compiler reload them. Only
        // read while the prefix holds, before the list is changed.
        const std::uint32_t* const prevKeys = names.data();
        const std::size_t prevCount = names.size();
        std::size_t count = 0;
        bool samePrefix = true;
        bool repeated = false;  // a name given twice: its later value replaced the first
        for (;;) {
            std::uint32_t place;
            std::uint32_t h;
            if (at.end - at.p >= 4) [[likely]] {
                h = AmfInput::u29At(at.p);
            } else {
                h = handOver(at, [&] { return in_->u29(); });
            }
            if (!(h & 1)) [[likely]] {
                place = h >> 1;
                if (place >= strings_.size()) [[unlikely]] {
                    in_->resume(at.p, at.values);
                    badStringReference(place);
                }
            } else {
                if (h == 1) break;  // the empty name ends the list
                place = handOver(at, [&] { return newKey(h); });
            }
            if (samePrefix && !(count < prevCount && prevKeys[count] == place)) {
                samePrefix = false;
                names.resize(count);
            }
            if (!samePrefix) names.push_back(place);
            ++count;
            if (samePrefix && !viaSet) [[likely]] {
                appendMemberAt(members, keyAt(place), at);
                continue;
            }
            Value v = readMemberAt(at);
            if (viaSet) {
                setMember(obj, stringViews_[place], std::move(v));
            } else if (members.size() >= 16) {
                viaSet = true;
                setMember(obj, stringViews_[place], std::move(v));
            } else {
                const std::string_view key = stringViews_[place];
                auto it = members.begin();
                while (it != members.end() && it->first != key)
                    ++it;
                if (it == members.end()) {
                    members.emplace_back(keyAt(place), std::move(v));
                } else {
                    letGo(std::exchange(it->second, std::move(v)));
                    repeated = true;
                }
            }
        }
        // Only a list of distinct names may serve as the next object's prefix.
        if (viaSet || repeated)
            names.clear();
        else if (samePrefix && count != prevCount)
            names.resize(count);
        last.width = members.size();
        // Wider than the last one: it grew on the heap, with room to spare that a list of such
        // objects would hold all along. (members() again: it drops a lookup index into the keys.)
        if (members.capacity() > room && members.capacity() > members.size()) obj.members().shrink_to_fit();
    }
    in_->resume(at.p, at.values);
    done(slot);
    return out;
}

Value Amf3Reader::readVector(std::uint8_t marker) {
    using namespace amf3;
    std::uint32_t h = in_->u29();
    Value out;
    if (reference(h, out)) return out;
    std::size_t n = h >> 1;
    in_->u8();  // fixed-length flag
    // Checked before the array is made with room for them.
    switch (marker) {
        case kVectorInt:
        case kVectorUint:
            in_->length(n, 4);
            in_->countValues(n);
            break;
        case kVectorDouble:
            in_->length(n, 8);
            in_->countValues(n);
            break;
        default:
            readString();  // element type name
            in_->length(n);
            in_->expectValues(n);
    }
    out = texts_.array(n);
    auto& items = out.asArray();
    std::size_t slot = addObject(out);
    switch (marker) {
        case kVectorInt:
            for (std::size_t i = 0; i < n; ++i)
                items.emplace_back(static_cast<std::int32_t>(in_->u32()));
            break;
        case kVectorUint:
            for (std::size_t i = 0; i < n; ++i)
                items.emplace_back(in_->u32());
            break;
        case kVectorDouble:
            for (std::size_t i = 0; i < n; ++i)
                items.emplace_back(in_->f64());
            break;
        default: {
            AmfInput::Nest nest(*in_);
            for (std::size_t i = 0; i < n; ++i)
                items.push_back(readValue());
        }
    }
    done(slot);
    return out;
}

std::string Amf3Reader::keyText(const Value& key) const {
    switch (key.type()) {
        case Value::Type::Object: {
            const std::string& c = key.asObject().className();
            return "[object " + (c.empty() ? std::string("Object") : c) + "]";
        }
        case Value::Type::Array:
            return "[object Array]";
        case Value::Type::Bytes:
            return "[object ByteArray]";
        default:
            return key.toString();
    }
}

Value Amf3Reader::readDictionary() {
    std::uint32_t h = in_->u29();
    Value out;
    if (reference(h, out)) return out;
    std::size_t n = in_->length(h >> 1, 2);
    in_->expectValues(2 * n);
    in_->u8();  // weak-keys flag
    out = Value::object();
    auto& obj = out.asObject();
    std::size_t slot = addObject(out);
    AmfInput::Nest nest(*in_);
    for (std::size_t i = 0; i < n; ++i) {
        // The key's value goes once its text is made, which the tables may still name.
        Value k = readValue();
        std::string key = keyText(k);
        letGo(std::move(k));
        in_->countCopied(key.size());
        putMember(obj, key, readValue());
    }
    done(slot);
    return out;
}

}  // namespace platform::amf
