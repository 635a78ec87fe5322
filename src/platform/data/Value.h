#pragma once
// The dynamic value of server replies, configuration tables and local files.
//
// Arrays, objects and byte arrays are shared by reference, as the game mutates
// replies in place: copying a Value copies the reference; clone() copies deeply.
// Objects keep their members in insertion order.

#include <atomic>
#include <compare>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::data {

class Value;

// Thrown when a Value is used as a kind it is not (e.g. indexing a number).
class ValueTypeError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Thrown when a walk of a Value (text, comparison) would go past its budget: shared references
// let a small reply name an exponentially large tree.
class ValueLimitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Gives a buffer cut from a TextArena back to its chunk.
void releaseArenaBuffer(void* p);

// The buffer of an object's members or an array's elements: heap memory, except for the one buffer
// a decoder cut from its arena at the final size, known by its address when it is given back.
template <typename T>
struct ArenaAllocator {
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ArenaAllocator() = default;
    ArenaAllocator(void* buffer, std::size_t bytes) : arena(buffer), arenaBytes(bytes) {}
    template <typename U>
    ArenaAllocator(const ArenaAllocator<U>& o) : arena(o.arena), arenaBytes(o.arenaBytes) {}
    ArenaAllocator(const ArenaAllocator&) = default;
    ArenaAllocator& operator=(const ArenaAllocator&) = default;
    // The buffer goes with the elements: a moved-from vector must not take a later heap block at
    // the same address for it.
    ArenaAllocator(ArenaAllocator&& o) noexcept : arena(o.arena), arenaBytes(o.arenaBytes) {
        o.arena = nullptr, o.arenaBytes = 0;
    }
    ArenaAllocator& operator=(ArenaAllocator&& o) noexcept {
        if (this != &o) {
            arena = o.arena, arenaBytes = o.arenaBytes;
            o.arena = nullptr, o.arenaBytes = 0;
        }
        return *this;
    }
    // A copy of the elements lives on the heap.
    ArenaAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t n) {
        if (arena && n * sizeof(T) <= arenaBytes) {
            arenaBytes = 0;  // handed out once
            return static_cast<T*>(arena);
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (!p) return;
        if (p == arena) {
            arena = nullptr;
            releaseArenaBuffer(p);
            return;
        }
        std::allocator<T>().deallocate(p, n);
    }
    friend bool operator==(const ArenaAllocator& a, const ArenaAllocator& b) { return a.arena == b.arena; }

    void* arena = nullptr;
    std::size_t arenaBytes = 0;
};

using ValueArray = std::vector<Value, ArenaAllocator<Value>>;
using Bytes = std::vector<std::uint8_t>;

class ValueObject;
class ValueKey;
class TextArena;

class Value {
  public:
    enum class Type : std::uint8_t {
        Undefined,
        Null,
        Boolean,
        Int,
        Number,
        String,
        Array,
        Object,
        Bytes,
        Date
    };

    Value() : type_(Type::Undefined), tag_(kPlain), head_{}, i_(0) {}  // undefined
    // Copies and moves take the Value's 16 bytes whole (an inline text is spread over all of them).
    Value(const Value& o) {
        std::memcpy(static_cast<void*>(this), &o, sizeof(Value));
        if (counted()) ref_->uses.fetch_add(1, std::memory_order_relaxed);
    }
    Value(Value&& o) noexcept {
        std::memcpy(static_cast<void*>(this), &o, sizeof(Value));
        o.type_ = Type::Undefined;
        o.tag_ = kPlain;
    }
    Value& operator=(const Value& o) {
        Value(o).swap(*this);
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            Value old(std::move(*this));
            std::memcpy(static_cast<void*>(this), &o, sizeof(Value));
            o.type_ = Type::Undefined;
            o.tag_ = kPlain;
        }
        return *this;
    }
    ~Value() {
        if (counted() && lastHolder()) destroy();
    }
    void swap(Value& o) noexcept {
        unsigned char t[sizeof(Value)];
        std::memcpy(t, static_cast<void*>(this), sizeof(Value));
        std::memcpy(static_cast<void*>(this), &o, sizeof(Value));
        std::memcpy(static_cast<void*>(&o), t, sizeof(Value));
    }
    Value(std::nullptr_t) : Value(Type::Null) {}
    Value(bool b) : Value(Type::Boolean) { b_ = b; }
    Value(int i) : Value(Type::Int) { i_ = i; }
    Value(unsigned i) : Value(Type::Int) { i_ = i; }
    Value(long i) : Value(Type::Int) { i_ = i; }
    Value(long long i) : Value(Type::Int) { i_ = i; }
    Value(unsigned long i);
    Value(unsigned long long i);
    Value(double d) : Value(Type::Number) { d_ = d; }
    Value(float d) : Value(Type::Number) { d_ = d; }
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    // Shares the name's text.
    Value(const ValueKey& key);

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }
    static Value array();
    static Value array(std::initializer_list<Value> items);
    static Value object();
    // Object from key/value pairs, in the given order.
    static Value object(std::initializer_list<std::pair<std::string_view, Value>> members);
    static Value bytes(Bytes b = {});
    // Milliseconds since the Unix epoch, UTC.
    static Value date(double epochMs);
    // The number a string value of this text converts to, without making the value.
    static double numberOfText(std::string_view text);

    // Budget of one walk: text written plus elements visited. Also its nesting.
    static constexpr std::size_t kMaxWalk = 16u * 1024 * 1024;
    static constexpr int kMaxWalkDepth = 512;
    // Texts this long or shorter live inside the Value.
    static constexpr std::size_t kInlineText = 14;

    Type type() const { return type_; }
    const char* typeName() const;
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    // Undefined or null.
    bool isNil() const { return type_ == Type::Undefined || type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Boolean; }
    bool isInt() const { return type_ == Type::Int; }
    bool isDouble() const { return type_ == Type::Number; }
    // Int or double.
    bool isNumber() const { return type_ == Type::Int || type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    bool isBytes() const { return type_ == Type::Bytes; }
    bool isDate() const { return type_ == Type::Date; }

    // Strict accessors: throw ValueTypeError on another kind.
    bool asBool() const;
    std::int64_t asInt() const;
    double asNumber() const;  // int or double
    double asDate() const;
    // A copy of the text: texts up to kInlineText bytes are held inside the Value, not as a
    // std::string. Code that only reads the text takes asText() instead.
    std::string asString() const;
    // The text where it lies, valid while this Value holds it (not past a temporary's end).
    // Inline for a short text, which only a text can be: the record fillers read one per field.
    std::string_view asText() const {
        if (tag_ >= kInlineTag) return {inlineChars(), static_cast<std::size_t>(tag_ - kInlineTag)};
        return sharedText();
    }
    // Inline: the record fillers and decoders take one per value.
    const ValueArray& asArray() const { return held<ValueArray>(Type::Array, "array"); }
    ValueArray& asArray() { return held<ValueArray>(Type::Array, "array"); }
    const ValueObject& asObject() const { return held<ValueObject>(Type::Object, "object"); }
    ValueObject& asObject() { return held<ValueObject>(Type::Object, "object"); }
    const Bytes& asBytes() const { return held<Bytes>(Type::Bytes, "bytes"); }
    Bytes& asBytes() { return held<Bytes>(Type::Bytes, "bytes"); }

    // Loose conversions in the manner of the original scripting runtime.
    bool toBoolean() const;      // "" / 0 / NaN / nil are false; objects are true
    double toNumber() const;     // text parsed as a number ("" is 0, junk is NaN), nil: NaN / null: 0
    std::int64_t toInt() const;  // toNumber cut towards zero; NaN and infinities give 0
    // Throws ValueLimitError past kMaxWalk or kMaxWalkDepth (an array holding itself, say).
    std::string toString() const;

    // Array and object access. A missing key or index reads as undefined.
    std::size_t size() const;  // elements, members or bytes; 0 for scalars
    const Value& operator[](std::size_t i) const;
    Value& operator[](std::size_t i);  // array only; grows the array when needed
    const Value& operator[](int i) const { return (*this)[static_cast<std::size_t>(i < 0 ? -1 : i)]; }
    Value& operator[](int i);
    const Value& operator[](std::string_view key) const;
    Value& operator[](std::string_view key);  // object only; inserts when absent
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    bool has(std::string_view key) const;
    Value get(std::string_view key, Value fallback = Value()) const;
    void set(std::string_view key, Value v);
    bool remove(std::string_view key);
    void push(Value v);

    // True when both name the same shared array/object/bytes (or are equal scalars).
    bool sameRef(const Value& other) const;
    // Deep structural equality; int 1 equals number 1.0. NaN equals NaN here. Shared parts are
    // compared once.
    bool equals(const Value& other) const;
    friend bool operator==(const Value& a, const Value& b) { return a.equals(b); }

    // Asks for the shared part ahead of a change of its count (a copy or a drop): in a large tree it
    // lies cold, and a count's locked update waits for every load before it.
    void prefetch() const {
        if (counted()) __builtin_prefetch(ref_, 1);
    }

    // True when no other Value holds this one's shared part (or it has none): a change made through
    // this one, such as moving its elements out, is seen by no other holder.
    bool soleHolder() const { return !counted() || ref_->uses.load(std::memory_order_acquire) == 1; }

    // Deep copy. A part shared within the tree stays shared in the copy, so copying costs what
    // the distinct parts hold.
    Value clone() const;

  private:
    friend struct ValueWalk;
    friend class TextArena;
    friend class ValueKey;
    static Value inArena(std::string_view s, TextArena& arena);
    static Value objectInArena(TextArena& arena, std::size_t members);
    static Value arrayInArena(TextArena& arena, std::size_t elements);
    template <typename T, typename... Args>
    static Value makeInArena(Type type, void* block, Args&&... args);

    // The shared part of a string, array, object or bytes, with its count of holders: one word
    // in the Value instead of a shared_ptr's two, and one allocation with the payload.
    struct Shared {
        std::atomic<std::int32_t> uses{1};
        bool inArena = false;  // a block cut from a TextArena chunk
    };
    template <typename T>
    struct Holder : Shared {
        template <typename... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    struct Text;
    [[noreturn, gnu::cold]] static void wrongType(const Value& v, const char* wanted);
    // A text past kInlineText in a block of its own, or in one cut from an arena.
    static Value longText(std::string_view s);
    std::string_view sharedText() const;
    static Value textIn(void* block, std::string_view s);
    template <typename T>
    T& payload() const {
        return static_cast<Holder<T>*>(ref_)->value;
    }
    // The shared part as a T, after checking that it is one.
    template <typename T>
    T& held(Type type, const char* wanted) const {
        if (type_ != type) [[unlikely]]
            wrongType(*this, wanted);
        return payload<T>();
    }
    template <typename T, typename... Args>
    static Value make(Type type, Args&&... args);

    explicit Value(Type type) : type_(type), tag_(kPlain), head_{}, i_(0) {}
    // A text of at most kInlineText bytes, held in the Value's own bytes.
    static Value inlineText(std::string_view s) {
        Value v(Type::String);
        v.tag_ = static_cast<std::uint8_t>(kInlineTag + s.size());
        if (!s.empty()) std::memcpy(v.inlineChars(), s.data(), s.size());
        return v;
    }
    char* inlineChars() { return reinterpret_cast<char*>(this) + kInlineAt; }
    const char* inlineChars() const { return reinterpret_cast<const char*>(this) + kInlineAt; }

    bool counted() const { return tag_ == kCounted; }
    // Takes this holder off the count; true for the last one. A sole holder skips the locked
    // update: nobody else holds a reference that could be copied meanwhile.
    bool lastHolder() const {
        return ref_->uses.load(std::memory_order_acquire) == 1 ||
               ref_->uses.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }
    void destroy();
    template <typename T>
    void drop();

    // tag_: kPlain for a value without a shared part, kCounted for one with it, kInlineTag + length
    // for a text held from byte kInlineAt to the end of the Value (over head_ and the union).
    static constexpr std::uint8_t kPlain = 0;
    static constexpr std::uint8_t kCounted = 1;
    static constexpr std::uint8_t kInlineTag = 2;
    static constexpr std::size_t kInlineAt = 2;

    Type type_;
    std::uint8_t tag_;
    char head_[6];
    union {
        bool b_;
        std::int64_t i_;
        double d_;
        Shared* ref_;  // string, array, object or bytes
    };
};

static_assert(sizeof(Value) == 16);

// A member's name. Up to Value::kInlineText bytes it lies inside the key; a longer one is a shared
// text, so that a decoder hands one copy of a name to every record that has it. Reads like a
// std::string for the code that walks members.
class ValueKey {
  public:
    static constexpr std::size_t npos = std::string_view::npos;

    ValueKey() : text_(Value::inlineText({})) {}
    ValueKey(std::string_view s) : text_(s) {}
    ValueKey(const std::string& s) : text_(std::string_view(s)) {}
    ValueKey(const char* s) : text_(std::string_view(s)) {}

    std::string_view view() const { return text_.asText(); }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }
    // The name as a text value, sharing its bytes.
    const Value& text() const { return text_; }
    // True when both are copies of one key, as a decoder hands each row of a table: two loads, no
    // look at the text. Other equal names give false; == compares those.
    bool sameKey(const ValueKey& o) const { return std::memcmp(this, &o, sizeof(ValueKey)) == 0; }

    const char* data() const { return view().data(); }
    std::size_t size() const { return view().size(); }
    std::size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    char operator[](std::size_t i) const { return view()[i]; }
    char front() const { return view().front(); }
    char back() const { return view().back(); }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    std::string substr(std::size_t pos = 0, std::size_t n = npos) const {
        return std::string(view().substr(pos, n));
    }
    std::size_t find(std::string_view s, std::size_t pos = 0) const { return view().find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const { return view().find(c, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = npos) const { return view().rfind(s, pos); }
    std::size_t rfind(char c, std::size_t pos = npos) const { return view().rfind(c, pos); }
    bool starts_with(std::string_view s) const { return view().starts_with(s); }
    bool ends_with(std::string_view s) const { return view().ends_with(s); }
    int compare(std::string_view s) const { return view().compare(s); }

    friend bool operator==(const ValueKey& a, const ValueKey& b) { return a.view() == b.view(); }
    friend bool operator==(const ValueKey& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ValueKey& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const ValueKey& a, const char* b) { return a.view() == b; }
    friend auto operator<=>(const ValueKey& a, const ValueKey& b) { return a.view() <=> b.view(); }
    friend auto operator<=>(const ValueKey& a, std::string_view b) { return a.view() <=> b; }
    friend auto operator<=>(const ValueKey& a, const std::string& b) {
        return a.view() <=> std::string_view(b);
    }
    friend std::string operator+(const ValueKey& a, std::string_view b) {
        std::string s(a.view());
        return s.append(b);
    }
    friend std::string operator+(const ValueKey& a, const std::string& b) { return a + std::string_view(b); }
    friend std::string operator+(const ValueKey& a, const char* b) { return a + std::string_view(b); }
    friend std::string operator+(const ValueKey& a, char b) { return a + std::string_view(&b, 1); }
    friend std::string operator+(std::string_view a, const ValueKey& b) {
        std::string s(a);
        return s.append(b.view());
    }
    friend std::string operator+(const std::string& a, const ValueKey& b) { return std::string_view(a) + b; }
    friend std::string operator+(const char* a, const ValueKey& b) { return std::string_view(a) + b; }
    friend std::string operator+(char a, const ValueKey& b) { return std::string_view(&a, 1) + b; }
    template <typename Out>
    requires requires(Out& o, std::string_view s) { o << s; }
    friend Out& operator<<(Out& out, const ValueKey& k) {
        out << k.view();
        return out;
    }

  private:
    friend class TextArena;
    friend class Value;
    // A name of text the decoder already made (inline or shared).
    explicit ValueKey(Value text) : text_(std::move(text)) {}

    Value text_;  // always a text
};

static_assert(sizeof(ValueKey) == sizeof(Value));

inline Value::Value(const ValueKey& key) : Value(key.text_) {}

// An object's members in insertion order, with a hash index built once it grows.
class ValueObject {
  public:
    using Member = std::pair<ValueKey, Value>;

    using Members = std::vector<Member, ArenaAllocator<Member>>;

    ValueObject();
    ~ValueObject();
    ValueObject(const ValueObject&);
    ValueObject& operator=(const ValueObject&);

    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    bool has(std::string_view key) const { return find(key) >= 0; }
    // nullptr when absent.
    const Value* get(std::string_view key) const;
    Value* get(std::string_view key);
    // Inserts an undefined member at the end when absent.
    Value& at(std::string_view key);
    // Replaces in place when present (keeping the position), else appends.
    void set(std::string_view key, Value v);
    bool remove(std::string_view key);
    void clear();

    const Members& members() const { return members_; }
    // Mutable access drops the lookup index; do not keep the reference across lookups.
    Members& members() {
        if (index_) dropIndex();
        return members_;
    }
    std::vector<std::string> keys() const;
    // Value::prefetch for each member's value.
    void prefetchValues() const {
        for (const auto& m : members_)
            m.second.prefetch();
    }

    // Class alias of a typed record ("" for anonymous objects).
    const std::string& className() const;
    void setClassName(std::string name);
    // Shares one name among the records of one class (a decoder's traits).
    void setClassName(std::shared_ptr<const std::string> name) { className_ = std::move(name); }

  private:
    friend struct ValueWalk;
    friend class Value;
    // Members in a buffer of the arena, with room for bytes / sizeof(Member).
    ValueObject(void* buffer, std::size_t bytes);
    long find(std::string_view key) const;
    void reindex() const;
    void dropIndex();

    Members members_;
    std::shared_ptr<const std::string> className_;
    struct Index;
    mutable std::unique_ptr<Index> index_;
};

// Number formatting shared by toString and the JSON writer: integral values print
// without a fraction, others with the shortest text that reads back exactly.
std::string formatNumber(double d);

}  // namespace platform::data
