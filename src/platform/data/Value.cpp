/*
 * Builds, reads, converts, compares and copies a 16-byte dynamic value. Short texts and scalars
 * lie in the value itself; longer texts, arrays, objects and byte arrays lie in a counted block
 * reached through ref_. The factories set a block up with one holder, copies raise the count, and
 * the last holder runs destroy(), which frees the block according to type_ and the block's inArena
 * flag, so both must match how it was made. Objects look names up by scan or by an index built on
 * demand, and anything that moves or renumbers members must drop that index. Whole-tree work goes
 * through ValueWalk, which bounds nesting and handles shared parts.
 */
#include "platform/data/Value.h"

#include <new>

#include "platform/data/TextArena.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace platform::data {

namespace {

// Below this many members a linear scan beats hashing.
constexpr std::size_t kIndexThreshold = 12;

// One undefined value that lives as long as the program, so const reads that miss can return a
// reference that does not dangle.
const Value& undefinedRef() {
    static const Value u;
    return u;
}

// The result is a view into the caller's text. For blank text the first loop takes b up to e, so
// the second stops at once and the view is empty.
std::string_view trim(std::string_view s) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Tries the cheap and special forms first, then general decimal. Blank text gives 0 and anything
// not read to its last character gives NaN.
double parseNumberText(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty()) return 0.0;
    if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
    if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
    const char* const end = t.data() + t.size();
    // A plain integer of up to 15 digits (most table cells) is exact without the number reader.
    if (std::size_t i = t[0] == '-'; i < t.size() && t.size() - i <= 15) {
        // Marks where digits must begin, so a lone "-" is not taken for a number: i equals
        // t.size() but not more than first, and the text goes on to the decimal reader, which
        // rejects it.
        const std::size_t first = i;
        std::uint64_t v = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            v = v * 10 + static_cast<std::uint64_t>(t[i] - '0');
        // The sign is applied after the conversion to double, so "-0" gives negative zero.
        if (i == t.size() && i > first) return t[0] == '-' ? -static_cast<double>(v) : static_cast<double>(v);
    }
    // "0x1F" gives 31. A bare "0x" fails the length test and a signed "-0x1F" fails the
    // first-character test; both then meet the character filter below, where the x makes them NaN.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        unsigned long long v = 0;
        auto [p, ec] = std::from_chars(t.data() + 2, end, v, 16);
        // Covers junk after the digits and also values past 64 bits, which give NaN and not a
        // rounded number.
        if (ec != std::errc() || p != end) return std::nan("");
        return static_cast<double>(v);
    }
    // Only plain decimal syntax counts; strtod alone would accept "nan", "inf" and hex floats.
    for (char c : t) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::nan("");
    }
    // from_chars reads what strtod does here but for a leading plus, and without copying the text
    // (configuration rows convert hundreds of thousands of cells).
    const char* begin = t.data();
    // Skipping the plus would otherwise let "+-5" be read as -5. A lone "+" leaves an empty range,
    // which from_chars reports as invalid.
    if (*begin == '+' && ++begin != end && (*begin == '+' || *begin == '-')) return std::nan("");
    double d = 0;
    auto [p, ec] = std::from_chars(begin, end, d);
    // Stopping early means junk made of permitted characters, such as "1.2.3" or "1-2".
    if (ec == std::errc()) return p == end ? d : std::nan("");
    if (ec != std::errc::result_out_of_range) return std::nan("");
    // Past the range of a double: strtod's infinity or zero.
    const std::string copy(t);
    char* stop = nullptr;
    // strtod needs a terminated text, which a view does not promise, hence the copy. "1e400" gives
    // infinity here and "1e-400" gives zero.
    d = std::strtod(copy.c_str(), &stop);
    return stop == copy.c_str() + copy.size() ? d : std::nan("");
}

}  // namespace

std::string formatNumber(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 as well, so it prints without a sign.
    if (d == 0) return "0";
    // Whole numbers below 1e21 print all their digits; from there on the shortest form is used, so
    // 1e21 prints as "1e+21".
    if (std::floor(d) == d && std::fabs(d) < 1e21) {
        // Whole numbers that fit a 64-bit integer (every stamp in milliseconds) skip printf's slow road.
        if (std::fabs(d) < 9.2e18) {
            char buf[24];
            // The bound of 9.2e18 keeps the cast inside the range of int64, and 19 digits with a
            // sign fit in 24 bytes, so ec needs no check.
            const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(d));
            return std::string(buf, p);
        }
        // At most 21 digits, a sign and the terminator: 23 bytes.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) return "NaN";
    return std::string(buf, p);
}

// ---- ValueObject ----

struct ValueObject::Index {
    // Maps a name to its position in members_. The views look at the bytes of the stored keys, and
    // a short name lies inside the key itself, so the map is stale once members_ reallocates or
    // positions shift.
    std::unordered_map<std::string_view, std::size_t> map;
};

const std::string& ValueObject::className() const {
    static const std::string none;
    return className_ ? *className_ : none;
}

// An empty name is kept as a null pointer, which className() reads back as "". The text is
// replaced and not edited, because other records may share it.
void ValueObject::setClassName(std::string name) {
    if (name.empty())
        className_.reset();
    else
        className_ = std::make_shared<const std::string>(std::move(name));
}

ValueObject::ValueObject() = default;
// The reserve makes the vector claim the arena buffer at once, since the allocator hands it out
// for the first request that fits. With 32-byte members, 320 bytes give room for 10.
ValueObject::ValueObject(void* buffer, std::size_t bytes) : members_(ArenaAllocator<Member>(buffer, bytes)) {
    members_.reserve(bytes / sizeof(Member));
}
// Defined here so that the header's allocator needs no more than a forward declaration of
// TextArena.
void releaseArenaBuffer(void* p) {
    TextArena::release(p);
}
// Runs before members_ is destroyed: the member destructors that follow touch the count of each
// shared block, and these are fetched ahead of them.
ValueObject::~ValueObject() {
    prefetchValues();
}

// The index is not copied, as its views point at the names of the other object. The copy builds
// its own when a lookup needs one.
ValueObject::ValueObject(const ValueObject& o) : members_(o.members_), className_(o.className_) {}
ValueObject& ValueObject::operator=(const ValueObject& o) {
    if (this != &o) {
        members_ = o.members_;
        className_ = o.className_;
        index_.reset();
    }
    return *this;
}

// Const because lookups are; index_ is mutable for this. emplace keeps the first position of a
// repeated name, which agrees with the linear scan in find().
void ValueObject::reindex() const {
    index_ = std::make_unique<Index>();
    // Twice the member count leaves room for names that at() adds later without an early rehash.
    index_->map.reserve(members_.size() * 2);
    for (std::size_t i = 0; i < members_.size(); ++i)
        index_->map.emplace(members_[i].first, i);
}

// Gives the position in members_, or -1. With 11 members it scans; from 12 on it uses the index,
// building it on the first lookup.
long ValueObject::find(std::string_view key) const {
    if (members_.size() < kIndexThreshold) {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i].first == key) return static_cast<long>(i);
        return -1;
    }
    if (!index_ || index_->map.size() != members_.size()) reindex();
    auto it = index_->map.find(key);
    return it == index_->map.end() ? -1 : static_cast<long>(it->second);
}

const Value* ValueObject::get(std::string_view key) const {
    long i = find(key);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

// The pointer holds until members_ grows, is erased from or is cleared.
Value* ValueObject::get(std::string_view key) {
    long i = find(key);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

// The lookup comes first, so a name is appended once. The reference returned is good until a later
// insertion makes the vector grow.
Value& ValueObject::at(std::string_view key) {
    long i = find(key);
    if (i >= 0) return members_[static_cast<std::size_t>(i)].second;
    // Growing the vector moves the strings the index points into; without growth the index
    // stays valid and takes the new key, so filling a large object is not quadratic.
    bool keepIndex = index_ && members_.size() < members_.capacity();
    members_.emplace_back(ValueKey(key), Value());
    // The view put in the index must come from the stored key and not from the parameter, whose
    // text may be gone after the call.
    if (keepIndex)
        index_->map.emplace(members_.back().first, members_.size() - 1);
    else
        index_.reset();
    return members_.back().second;
}

// Taking v by value means a value read from this same object is already held before at() can move
// the members.
void ValueObject::set(std::string_view key, Value v) {
    at(key) = std::move(v);
}

bool ValueObject::remove(std::string_view key) {
    long i = find(key);
    if (i < 0) return false;
    members_.erase(members_.begin() + i);
    // Erasing moves each later member down by one, so after removing position 2 the member at 5
    // sits at 4 and the old positions would lead to the wrong member.
    index_.reset();
    return true;
}

void ValueObject::clear() {
    members_.clear();
    index_.reset();
}

// Out of line because Index is complete only in this file, and destroying one needs the complete
// type.
void ValueObject::dropIndex() {
    index_.reset();
}

std::vector<std::string> ValueObject::keys() const {
    std::vector<std::string> k;
    k.reserve(members_.size());
    for (auto& m : members_)
        k.push_back(m.first);
    return k;
}

// ---- Value ----

Value::Value(unsigned long i) : Value(Type::Int) {
    i_ = static_cast<std::int64_t>(i);
    // Where unsigned long has 32 bits the limit converts to that type's maximum, so the test is
    // false and the value stays an Int.
    if (i > static_cast<unsigned long>(std::numeric_limits<std::int64_t>::max())) {
        type_ = Type::Number;
        d_ = static_cast<double>(i);
    }
}

Value::Value(unsigned long long i) : Value(Type::Int) {
    i_ = static_cast<std::int64_t>(i);
    // 2^63 is the first value stored as a double. Beyond it digits can be lost:
    // 18446744073709551615 becomes 18446744073709551616.
    if (i > static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
        type_ = Type::Number;
        d_ = static_cast<double>(i);
    }
}

// A longer text: its bytes follow the block, so a text costs one block (none of its own in an arena).
// Its length lies in the spare bytes of the counter's word, so the header is one word: a reply's
// texts are mostly a few dozen bytes. A text of kLongText bytes or more has its length in a word
// of its own before its bytes.
struct Value::Text {};
template <>
struct Value::Holder<Value::Text> : Shared {
    // All three length bytes set: a marker that the real length is in the extra word. The longest
    // length stored directly is therefore 0xFFFFFE.
    static constexpr std::size_t kLongText = 0xFFFFFF;
    std::uint8_t length[3];

    // A 100-byte text takes 8 + 100 bytes. There is no terminator, so readers must go by size().
    static std::size_t header(std::size_t n) {
        return sizeof(Holder) + (n >= kLongText ? sizeof(std::size_t) : 0);
    }
    static std::size_t bytes(std::size_t n) { return header(n) + n; }
    std::size_t shortLength() const {
        return std::size_t(length[0]) | std::size_t(length[1]) << 8 | std::size_t(length[2]) << 16;
    }
    std::size_t size() const {
        const std::size_t n = shortLength();
        if (n < kLongText) return n;
        std::size_t full;
        // Copied out bytewise, since the holder's own alignment does not promise that of a size_t.
        std::memcpy(&full, reinterpret_cast<const char*>(this) + sizeof(Holder), sizeof full);
        return full;
    }
    // Must run before chars(), which finds the text by the stored length. A length of 300 (0x12C)
    // is stored as 0x2C, 0x01, 0x00.
    void setSize(std::size_t n) {
        const std::size_t stored = n < kLongText ? n : kLongText;
        length[0] = static_cast<std::uint8_t>(stored);
        length[1] = static_cast<std::uint8_t>(stored >> 8);
        length[2] = static_cast<std::uint8_t>(stored >> 16);
        if (n >= kLongText) std::memcpy(reinterpret_cast<char*>(this) + sizeof(Holder), &n, sizeof n);
    }
    // The short length is enough even for a long text: the marker equals kLongText, so header()
    // counts the extra word.
    char* chars() { return reinterpret_cast<char*>(this) + header(shortLength()); }
};

// The block must have room for Holder<Text>::bytes(s.size()). The Value returned takes the one use
// a new holder starts with, and inArena stays false until the caller sets it.
Value Value::textIn(void* block, std::string_view s) {
    static_assert(sizeof(Holder<Text>) == sizeof(Shared), "the length shares the counter's word");
    auto* h = new (block) Holder<Text>;
    h->setSize(s.size());
    std::memcpy(h->chars(), s.data(), s.size());
    Value v;
    v.ref_ = h;
    v.type_ = Type::String;
    v.tag_ = kCounted;
    return v;
}

Value Value::longText(std::string_view s) {
    // Raw storage, because the characters follow the holder. destroy() pairs it with ::operator
    // delete, not with a typed delete.
    return textIn(::operator new(Holder<Text>::bytes(s.size())), s);
}

// Puts count and payload in one heap block, whose initial count of 1 belongs to the Value
// returned.
template <typename T, typename... Args>
Value Value::make(Type type, Args&&... args) {
    Value v;
    v.ref_ = new Holder<T>(std::forward<Args>(args)...);
    v.type_ = type;
    v.tag_ = kCounted;
    return v;
}

template <typename T>
void Value::drop() {
    auto* h = static_cast<Holder<T>*>(ref_);
    if (h->inArena) {
        // The payload's destructor goes first: it lets go of the elements and gives back an arena
        // buffer of its own. Then the holder's block follows.
        h->~Holder();
        TextArena::release(h);
    } else {
        delete h;
    }
}

// Call it only after lastHolder() has returned true; it does not look at the count. Inline texts
// are not counted, so a String that gets here has a block.
void Value::destroy() {
    switch (type_) {
        case Type::String: {
            auto* h = static_cast<Holder<Text>*>(ref_);
            // Read before the destructor ends the holder's life, as the flag lies in the block
            // being freed.
            const bool inArena = h->inArena;
            h->~Holder();
            if (inArena)
                TextArena::release(h);
            else
                ::operator delete(h);
            break;
        }
        case Type::Array:
            drop<ValueArray>();
            break;
        case Type::Object:
            drop<ValueObject>();
            break;
        case Type::Bytes:
            // Byte arrays come from make(), which uses the heap, so there is no arena case.
            delete static_cast<Holder<Bytes>*>(ref_);
            break;
        default:
            break;
    }
}

namespace {
// Members buffers and texts past this go to the heap: a chunk holds many of them.
constexpr std::size_t kArenaBlockBytes = TextArena::kChunkBytes / 8;
}  // namespace

// Owns the block from the call on. If the payload's constructor throws, the block is already
// released, so the caller must not release it again.
template <typename T, typename... Args>
Value Value::makeInArena(Type type, void* block, Args&&... args) {
    Holder<T>* h;
    try {
        h = new (block) Holder<T>(std::forward<Args>(args)...);
    } catch (...) {
        TextArena::release(block);
        throw;
    }
    h->inArena = true;
    Value v;
    v.ref_ = h;
    v.type_ = type;
    v.tag_ = kCounted;
    return v;
}

Value Value::inArena(std::string_view s, TextArena& arena) {
    if (s.size() <= kInlineText) return inlineText(s);
    // A long text would waste most of a chunk, or not fit in one.
    if (Holder<Text>::bytes(s.size()) > kArenaBlockBytes) return longText(s);
    Value v = textIn(arena.allocate(Holder<Text>::bytes(s.size())), s);
    // textIn leaves the flag false; without this line destroy() would pass an arena address to
    // ::operator delete.
    v.ref_->inArena = true;
    return v;
}

// Gives an empty array with room for the elements, not one of that size. At 16 bytes each, 10
// elements ask for a 160-byte buffer.
Value Value::arrayInArena(TextArena& arena, std::size_t elements) {
    const std::size_t bytes = elements * sizeof(Value);
    if (elements == 0 || bytes > kArenaBlockBytes) {
        // Here the holder alone is cut from the arena. Its allocator has no buffer, so the reserve
        // takes heap memory.
        Value v = makeInArena<ValueArray>(Type::Array, arena.allocate(sizeof(Holder<ValueArray>)));
        v.payload<ValueArray>().reserve(elements);
        return v;
    }
    // The array and its elements buffer in one cut, released as two blocks.
    static_assert(sizeof(Holder<ValueArray>) % alignof(Value) == 0);
    void* block = arena.allocate(sizeof(Holder<ValueArray>) + bytes, 2);
    void* buffer = static_cast<char*>(block) + sizeof(Holder<ValueArray>);
    try {
        Value v = makeInArena<ValueArray>(Type::Array, block, ArenaAllocator<Value>(buffer, bytes));
        // Claims the buffer from the allocator now. A vector that never allocated would never give
        // it back, and the second release of the cut would be missing.
        v.payload<ValueArray>().reserve(elements);
        return v;
    } catch (...) {
        // makeInArena has released the holder's block before rethrowing; this is the other of the
        // two releases.
        TextArena::release(buffer);
        throw;
    }
}

Value Value::objectInArena(TextArena& arena, std::size_t members) {
    const std::size_t bytes = members * sizeof(ValueObject::Member);
    if (members == 0 || bytes > kArenaBlockBytes) {
        Value v = makeInArena<ValueObject>(Type::Object, arena.allocate(sizeof(Holder<ValueObject>)));
        v.asObject().members().reserve(members);
        return v;
    }
    // The object and its members buffer in one cut, released as two blocks.
    static_assert(sizeof(Holder<ValueObject>) % alignof(ValueObject::Member) == 0);
    void* block = arena.allocate(sizeof(Holder<ValueObject>) + bytes, 2);
    void* buffer = static_cast<char*>(block) + sizeof(Holder<ValueObject>);
    try {
        // No reserve is needed here, as the ValueObject constructor for a buffer does it.
        return makeInArena<ValueObject>(Type::Object, block, buffer, bytes);
    } catch (...) {
        TextArena::release(buffer);
        throw;
    }
}

// A null pointer becomes an empty text, since a string_view must not be built from null.
Value::Value(const char* s) : Value(std::string_view(s ? s : "")) {}
Value::Value(std::string s) : Value(std::string_view(s)) {}
// 14 bytes stay inside the Value; 15 bytes take a block.
Value::Value(std::string_view s) : Value(s.size() <= kInlineText ? inlineText(s) : longText(s)) {}

Value Value::array() {
    return make<ValueArray>(Type::Array);
}

Value Value::array(std::initializer_list<Value> items) {
    Value v = array();
    v.asArray().assign(items.begin(), items.end());
    return v;
}

Value Value::object() {
    return make<ValueObject>(Type::Object);
}

// Goes through set(), so a repeated name keeps its first position and takes the last value: a=1,
// b=2, a=3 gives a=3, b=2.
Value Value::object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value v = object();
    for (auto& m : members)
        v.asObject().set(m.first, m.second);
    return v;
}

Value Value::bytes(Bytes b) {
    return make<Bytes>(Type::Bytes, std::move(b));
}

// The number is kept unchecked; NaN stands for an invalid date, and equals() treats two of those
// as equal.
Value Value::date(double epochMs) {
    Value v(Type::Date);
    v.d_ = epochMs;
    return v;
}

const char* Value::typeName() const {
    // There is no default case, so a compiler can warn when a new Type has no name here.
    switch (type_) {
        case Type::Undefined:
            return "undefined";
        case Type::Null:
            return "null";
        case Type::Boolean:
            return "boolean";
        case Type::Int:
            return "int";
        case Type::Number:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
        case Type::Bytes:
            return "bytes";
        case Type::Date:
            return "date";
    }
    return "?";
}

namespace {
[[noreturn]] void typeError(const Value& v, const char* wanted) {
    throw ValueTypeError(std::string("value is ") + v.typeName() + ", not " + wanted);
}
}  // namespace

bool Value::asBool() const {
    if (type_ != Type::Boolean) typeError(*this, "boolean");
    return b_;
}
// Strict about the kind, not the number: a Number holding 3.0 throws. toInt() is the lenient way.
std::int64_t Value::asInt() const {
    if (type_ != Type::Int) typeError(*this, "int");
    return i_;
}
double Value::asNumber() const {
    // Integers beyond 2^53 may be rounded here.
    if (type_ == Type::Int) return static_cast<double>(i_);
    if (type_ != Type::Number) typeError(*this, "number");
    return d_;
}
double Value::asDate() const {
    if (type_ != Type::Date) typeError(*this, "date");
    return d_;
}
// The accessors cast the raw pointer: a shared_ptr cast would copy the reference on every access.
std::string Value::asString() const {
    return std::string(asText());
}
// asText() comes here for what is not inline, so a String at this point has a counted block and
// any other kind throws. The view borrows the block's bytes.
std::string_view Value::sharedText() const {
    if (type_ != Type::String) typeError(*this, "string");
    auto* h = static_cast<Holder<Text>*>(ref_);
    return {h->chars(), h->size()};
}
void Value::wrongType(const Value& v, const char* wanted) {
    typeError(v, wanted);
}

bool Value::toBoolean() const {
    switch (type_) {
        case Type::Undefined:
        case Type::Null:
            return false;
        case Type::Boolean:
            return b_;
        case Type::Int:
            return i_ != 0;
        case Type::Number:
            return !(d_ == 0 || std::isnan(d_));
        case Type::String:
            // Only the length counts, so "0" and "false" are true.
            return !asText().empty();
        default:
            return true;
    }
}

double Value::numberOfText(std::string_view text) {
    return parseNumberText(text);
}

double Value::toNumber() const {
    switch (type_) {
        case Type::Undefined:
            return std::nan("");
        case Type::Null:
            return 0.0;
        case Type::Boolean:
            return b_ ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(i_);
        case Type::Number:
        case Type::Date:
            return d_;
        case Type::String:
            return parseNumberText(asText());
        default:
            return std::nan("");
    }
}

std::int64_t Value::toInt() const {
    if (type_ == Type::Int) return i_;
    double d = toNumber();
    if (!std::isfinite(d)) return 0;
    // Casting a double outside the int64 range is undefined, so the cut lies a little below 2^63
    // (about 9.223e18). Values between the two give 0 as well.
    if (d >= 9.2e18 || d <= -9.2e18) return 0;
    return static_cast<std::int64_t>(d);
}

// The walks that a shared reference could make exponential or a cycle endless.
struct ValueWalk {
    // Counts text written and elements visited against the budget.
    struct Budget {
        std::size_t used = 0;
        void spend(std::size_t n) {
            // One Budget is passed by reference through a whole walk, so used adds up over all
            // branches.
            used += n;
            if (used > Value::kMaxWalk)
                throw ValueLimitError("value walk over " + std::to_string(Value::kMaxWalk) + " steps");
        }
    };
    // The outermost part is at depth 0, so depth 512 still passes and 513 throws.
    static void enter(int depth) {
        if (depth > Value::kMaxWalkDepth) throw ValueLimitError("value nested too deeply (or cyclic)");
    }
    // Only a part held more than once can be met twice in one walk.
    static bool shared(const Value& v) { return v.ref_->uses.load(std::memory_order_relaxed) > 1; }
    static const void* id(const Value& v) { return v.ref_; }

    // Nested arrays run together and nil elements leave their place empty: [1, [2, 3], null, 4]
    // gives "1,2,3,,4". A shared array is written again each time it is met, so the budget is what
    // bounds the output.
    static void text(const Value& v, std::string& out, Budget& budget, int depth) {
        if (!v.isArray()) {
            // Not an array, so toString() does not start another walk with a fresh budget.
            std::string s = v.toString();
            budget.spend(s.size());
            out += s;
            return;
        }
        enter(depth);
        const auto& a = v.asArray();
        // Charged before the loop, so an oversized array fails before its elements are written.
        budget.spend(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i) out += ',';
            if (!a[i].isNil()) text(a[i], out, budget, depth + 1);
        }
    }

    struct PairHash {
        std::size_t operator()(const std::pair<const void*, const void*>& p) const {
            // The factor makes the order count, so (a, b) and (b, a) normally hash differently.
            return std::hash<const void*>()(p.first) * 31 ^ std::hash<const void*>()(p.second);
        }
    };
    // Pairs found or assumed equal: a pair met again is not compared again, which also ends cycles.
    using Seen = std::unordered_set<std::pair<const void*, const void*>, PairHash>;

    static bool equal(const Value& a, const Value& b, Seen& seen, Budget& budget, int depth) {
        if ((a.isArray() && b.isArray()) || (a.isObject() && b.isObject())) {
            if (a.ref_ == b.ref_) return true;
            enter(depth);
            // Assuming equality for a pair met again is sound, because one false result ends the
            // whole comparison: if the first visit finds a difference, the answer is false
            // whatever was assumed here.
            if ((shared(a) || shared(b)) && !seen.emplace(id(a), id(b)).second) return true;
        } else {
            // Scalars, texts, bytes and mixed kinds. equals() comes back to this walk only for two
            // arrays or two objects, which were taken above.
            return a.equals(b);
        }
        budget.spend(1);
        if (a.isArray()) {
            const auto &x = a.asArray(), &y = b.asArray();
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i) {
                budget.spend(1);
                if (!equal(x[i], y[i], seen, budget, depth + 1)) return false;
            }
            return true;
        }
        const auto &x = a.asObject(), &y = b.asObject();
        // Member order does not matter, as each name is looked up in y, but the class name does.
        if (x.size() != y.size() || x.className() != y.className()) return false;
        for (const auto& m : x.members()) {
            budget.spend(1);
            const Value* ov = y.get(m.first);
            if (!ov || !equal(m.second, *ov, seen, budget, depth + 1)) return false;
        }
        return true;
    }

    // Copies made so far, by the part they copy.
    using Copies = std::unordered_map<const void*, Value>;

    // Scalars and texts are returned as they are, a long text still sharing its block. There is a
    // depth limit but no step budget: the memo copies each shared part once.
    static Value copy(const Value& v, Copies& copies, int depth) {
        if (!v.isArray() && !v.isObject() && !v.isBytes()) return v;
        // A part with one holder can be reached by one path only, so it needs no entry in the map.
        const bool memo = shared(v);
        if (memo) {
            auto it = copies.find(id(v));
            if (it != copies.end()) return it->second;
        }
        Value out;
        if (v.isBytes()) {
            out = Value::bytes(v.asBytes());
        } else {
            enter(depth);
            if (v.isArray()) {
                out = Value::array();
                if (memo) copies.emplace(id(v), out);  // before the elements: a cycle meets the copy
                auto& dst = out.asArray();
                dst.reserve(v.asArray().size());
                for (const auto& e : v.asArray())
                    dst.push_back(copy(e, copies, depth + 1));
                return out;
            }
            out = Value::object();
            if (memo) copies.emplace(id(v), out);
            const auto& src = v.asObject();
            auto& dst = out.asObject();
            // The copy shares the class name's text; setClassName() replaces the pointer and so
            // leaves the other object alone.
            dst.className_ = src.className_;
            // Appending straight to members_ keeps the order and avoids a lookup per name. The new
            // object has no index yet that could go stale.
            dst.members_.reserve(src.size());
            for (const auto& m : src.members())
                dst.members_.emplace_back(m.first, copy(m.second, copies, depth + 1));
            return out;
        }
        // Reached for bytes only. They hold no other values, so entering the copy after it is made
        // is early enough.
        if (memo) copies.emplace(id(v), out);
        return out;
    }
};

std::string Value::toString() const {
    switch (type_) {
        case Type::Undefined:
            return "undefined";
        case Type::Null:
            return "null";
        case Type::Boolean:
            return b_ ? "true" : "false";
        case Type::Int:
            return std::to_string(i_);
        case Type::Number:
        // A date prints as its milliseconds, not as a calendar date.
        case Type::Date:
            return formatNumber(d_);
        case Type::String:
            return std::string(asText());
        case Type::Array: {
            std::string s;
            ValueWalk::Budget budget;
            ValueWalk::text(*this, s, budget, 0);
            return s;
        }
        case Type::Object:
            return "[object Object]";
        case Type::Bytes:
            // The bytes become characters unchanged, with no check of their encoding.
            return std::string(asBytes().begin(), asBytes().end());
    }
    return {};
}

std::size_t Value::size() const {
    switch (type_) {
        case Type::Array:
            return asArray().size();
        case Type::Object:
            return asObject().size();
        case Type::Bytes:
            return asBytes().size();
        // Texts fall here too: size() of "abc" is 0.
        default:
            return 0;
    }
}

const Value& Value::operator[](std::size_t i) const {
    if (type_ != Type::Array) return undefinedRef();
    const auto& a = asArray();
    // The const int overload turns a negative index into the largest size_t, which fails this test
    // and reads as undefined.
    return i < a.size() ? a[i] : undefinedRef();
}

Value& Value::operator[](std::size_t i) {
    auto& a = asArray();
    // Writing index 5 of a 2-element array makes it 6 long, with 2 to 4 left undefined. Growth can
    // invalidate references to elements taken earlier.
    if (i >= a.size()) a.resize(i + 1);
    return a[i];
}

Value& Value::operator[](int i) {
    // Must come before the cast, which would turn -1 into a huge size for the resize.
    if (i < 0) throw ValueTypeError("negative array index");
    return (*this)[static_cast<std::size_t>(i)];
}

const Value& Value::operator[](std::string_view key) const {
    if (type_ != Type::Object) return undefinedRef();
    const Value* v = asObject().get(key);
    return v ? *v : undefinedRef();
}

// Throws on anything but an object: an undefined value is not turned into one by writing a member.
Value& Value::operator[](std::string_view key) {
    return asObject().at(key);
}

bool Value::has(std::string_view key) const {
    return type_ == Type::Object && asObject().has(key);
}

// The fallback is for an absent name or a non-object. A member that is present but null or
// undefined is returned as it is.
Value Value::get(std::string_view key, Value fallback) const {
    if (type_ != Type::Object) return fallback;
    const Value* v = asObject().get(key);
    return v ? *v : fallback;
}

void Value::set(std::string_view key, Value v) {
    asObject().set(key, std::move(v));
}
bool Value::remove(std::string_view key) {
    return type_ == Type::Object && asObject().remove(key);
}
// v is held before the buffer can move, so pushing one of the array's own elements works.
void Value::push(Value v) {
    asArray().push_back(std::move(v));
}

bool Value::sameRef(const Value& other) const {
    // Stricter than equals(): an Int 1 and a Number 1.0 differ here.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Array:
        case Type::Object:
        case Type::Bytes:
            return ref_ == other.ref_;
        default:
            return equals(other);
    }
}

bool Value::equals(const Value& o) const {
    if (isNumber() && o.isNumber()) {
        // Two ints compare exactly. A mixed pair goes through double, so the int 9007199254740993
        // equals the number 9007199254740992.0.
        if (type_ == Type::Int && o.type_ == Type::Int) return i_ == o.i_;
        double a = asNumber(), b = o.asNumber();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    // Undefined and null are not equal to each other, nor is a date equal to a number of the same
    // value.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Undefined:
        case Type::Null:
            return true;
        case Type::Boolean:
            return b_ == o.b_;
        case Type::Date:  // an invalid date (NaN) equals another, as numbers do here
            return d_ == o.d_ || (std::isnan(d_) && std::isnan(o.d_));
        case Type::String:
            return asText() == o.asText();
        case Type::Bytes:
            return ref_ == o.ref_ || asBytes() == o.asBytes();
        case Type::Array:
        case Type::Object: {
            ValueWalk::Seen seen;
            ValueWalk::Budget budget;
            return ValueWalk::equal(*this, o, seen, budget, 0);
        }
        default:
            return false;
    }
}

Value Value::clone() const {
    // The map holds one use of each shared copy until the call returns, so those counts fall back
    // once the clone is done.
    ValueWalk::Copies copies;
    return ValueWalk::copy(*this, copies, 0);
}

}  // namespace platform::data
