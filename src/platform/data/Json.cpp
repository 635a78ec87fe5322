#include "platform/data/Json.h"

#include "platform/data/SameName.h"
#include "platform/data/TextArena.h"

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::data {

namespace {

// SAX handler that builds Values directly. Members and elements wait on flat stacks until their
// container closes, so each container is allocated once at its final size.
class Builder {
  public:
    // `escapes`: the text holds a "\\u" escape, the only way to the surrogates that clean() mends.
    Builder(std::size_t maxValues, bool escapes, std::size_t textBytes)
        : maxValues_(maxValues), escapes_(escapes) {
        texts_.expect(textBytes);
    }

    bool Null() { return scalar(Value(nullptr)); }
    bool Bool(bool b) { return scalar(Value(b)); }
    bool Int(int i) { return scalar(Value(i)); }
    bool Uint(unsigned u) { return scalar(Value(u)); }
    bool Int64(int64_t i) { return scalar(Value(static_cast<long long>(i))); }
    bool Uint64(uint64_t u) { return scalar(Value(static_cast<unsigned long long>(u))); }
    bool Double(double d) { return scalar(Value(d)); }
    // Numbers arrive as text and are converted here: the library's own full-precision conversion
    // reads outside its tables for some long mantissas with large exponents.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        const char* end = s + n;
        if (std::string_view(s, n).find_first_of(".eE") == std::string_view::npos) {
            long long i = 0;
            if (auto r = std::from_chars(s, end, i); r.ec == std::errc() && r.ptr == end)
                return scalar(Value(i));
            unsigned long long u = 0;
            if (auto r = std::from_chars(s, end, u); r.ec == std::errc() && r.ptr == end)
                return scalar(Value(u));
        }
        double d = 0;
        auto r = std::from_chars(s, end, d);
        if (r.ec == std::errc::result_out_of_range)
            d = std::strtod(std::string(s, n).c_str(), nullptr);  // overflow to infinity, underflow to 0
        else if (r.ec != std::errc() || r.ptr != end)
            return false;
        return scalar(Value(d));
    }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        // The text lies in the parse buffer, padded past its end.
        return scalar(texts_.paddedText(std::string_view(clean(s, n), n)));
    }
    bool StartObject() { return open(true); }
    // The name waits for its value.
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        key_ = std::string_view(clean(s, n), n);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return add(closeObject()); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) { return add(closeArray()); }

    Value result;
    bool tooDeep = false;
    bool tooMany = false;

  private:
    // The reader turns an escaped low surrogate without its high one ("\\udc00") into the three
    // bytes of a surrogate, which is no UTF-8: they become U+FFFD, also three bytes. The text is
    // our own buffer, parsed in place.
    const char* clean(const char* s, std::size_t n) const {
        if (!escapes_) return s;
        char* t = const_cast<char*>(s);
        char* end = t + n;
        for (char* p = t; p < end; ++p) {
            p = static_cast<char*>(std::memchr(p, 0xED, static_cast<std::size_t>(end - p)));
            if (!p) break;
            if (end - p >= 3 && static_cast<unsigned char>(p[1]) >= 0xA0) {
                p[0] = static_cast<char>(0xEF);
                p[1] = static_cast<char>(0xBF);
                p[2] = static_cast<char>(0xBD);
            }
        }
        return s;
    }

    enum class Kind : std::uint8_t { None, Object, Array };
    struct Frame {
        std::size_t start;  // first pending member or element of this container
        // The enclosing container's kind and the name this container's value goes under.
        Kind outer;
        std::string_view outerKey;
    };

    bool count() {
        if (++values_ <= maxValues_) return true;
        tooMany = true;
        return false;
    }
    bool scalar(Value&& v) { return count() && add(std::move(v)); }
    bool add(Value&& v) {
        if (top_ == Kind::Object)
            members_.push_back({key_, std::move(v)});
        else if (top_ == Kind::Array)
            items_.push_back(std::move(v));
        else
            result = std::move(v);
        return true;
    }
    bool open(bool object) {
        if (!count()) return false;
        if (static_cast<int>(frames_.size()) >= Json::kMaxDepth) {
            tooDeep = true;
            return false;
        }
        frames_.push_back({object ? members_.size() : items_.size(), top_, key_});
        top_ = object ? Kind::Object : Kind::Array;
        return true;
    }
    // The closed container's first pending entry.
    std::size_t popFrame() {
        const Frame& f = frames_.back();
        const std::size_t start = f.start;
        top_ = f.outer;
        key_ = f.outerKey;
        frames_.pop_back();
        return start;
    }
    Value closeArray() {
        const std::size_t start = popFrame();
        Value v = texts_.array(items_.size() - start);
        auto& dst = v.asArray();
        dst.assign(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(start)),
                   std::make_move_iterator(items_.end()));
        items_.resize(start);
        return v;
    }
    Value closeObject() {
        const std::size_t start = popFrame();
        const std::size_t n = members_.size() - start;
        Value v = texts_.object(n);
        auto& dst = v.asObject().members();
        // Rows of a table repeat the last object's names, known distinct: they go straight in.
        if (n > 1 && n == lastNames_.size() && sameNames(start)) {
            for (std::size_t i = start; i < members_.size(); ++i)
                dst.emplace_back(lastKeys_[i - start], std::move(members_[i].value));
            members_.resize(start);
            return v;
        }
        // A repeated name is rare: small objects look back, larger ones probe a table of their names
        // that is reused from object to object (no allocation per object).
        constexpr std::size_t kScan = 8;
        std::size_t mask = 0;
        if (n > kScan) {
            std::size_t size = 16;
            while (size < 2 * n)
                size *= 2;
            slots_.assign(size, 0);
            mask = size - 1;
        }
        for (std::size_t i = start; i < members_.size(); ++i) {
            auto& m = members_[i];
            std::size_t at = dst.size();
            std::uint32_t* slot = nullptr;
            if (n > kScan) {
                for (std::size_t h = std::hash<std::string_view>()(m.key) & mask;; h = (h + 1) & mask) {
                    if (slots_[h] == 0) {
                        slot = &slots_[h];
                        break;
                    }
                    if (dst[slots_[h] - 1].first == m.key) {
                        at = slots_[h] - 1;
                        break;
                    }
                }
            } else {
                for (std::size_t j = 0; j < dst.size() && at == dst.size(); ++j)
                    if (dst[j].first == m.key) at = j;
            }
            if (at < dst.size()) {
                dst[at].second = std::move(m.value);
                continue;
            }
            dst.emplace_back(texts_.paddedKey(m.key), std::move(m.value));
            if (slot) *slot = static_cast<std::uint32_t>(at + 1);
        }
        // Distinct names when nothing was replaced: the next object may match them.
        if (dst.size() == n && n > 1) {
            lastNames_.clear();
            lastKeys_.clear();
            for (std::size_t i = start; i < members_.size(); ++i) {
                lastNames_.push_back(members_[i].key);
                lastKeys_.push_back(dst[i - start].first);
            }
        }
        members_.resize(start);
        return v;
    }
    bool sameNames(std::size_t start) const {
        for (std::size_t i = 0; i < lastNames_.size(); ++i)
            if (!sameName(members_[start + i].key, lastNames_[i])) return false;
        return true;
    }

    std::size_t maxValues_;
    bool escapes_;
    Kind top_ = Kind::None;  // of the innermost open container
    std::string_view key_;   // the name of the member whose value comes next
    // Of the last object that had distinct names: its names where they lie in the parsed text, which
    // the next row compares with in two loads each (through the keys it costs a fiftieth more), and
    // the same names as its keys, shared by the next rows that repeat them.
    std::vector<std::string_view> lastNames_;
    std::vector<ValueKey> lastKeys_;
    std::size_t values_ = 0;
    TextArena texts_;
    std::vector<Frame> frames_;
    struct Pending {
        std::string_view key;
        Value value;
    };
    std::vector<Pending> members_;
    std::vector<Value> items_;
    std::vector<std::uint32_t> slots_;  // 0 free, else 1 + the member's place
};

// Stops a write past its size: the walk of a tree whose parts are shared may be far longer than the
// tree, so both the text and the elements visited count.
struct Overflow {};

class WriteBudget {
  public:
    WriteBudget(const rapidjson::StringBuffer& buf, std::size_t limit) : buf_(buf), limit_(limit) {}
    void step() {
        if (++steps_ > limit_ || buf_.GetSize() > limit_) throw Overflow{};
    }

  private:
    const rapidjson::StringBuffer& buf_;
    std::size_t limit_;
    std::size_t steps_ = 0;
};

template <typename Writer>
void write(Writer& w, const Value& v, int depth, WriteBudget& budget) {
    if (depth > Json::kMaxDepth) throw JsonError("JSON: value nested too deeply (or cyclic)");
    budget.step();
    switch (v.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
        case Value::Type::Bytes:
            w.Null();
            break;
        case Value::Type::Boolean:
            w.Bool(v.asBool());
            break;
        case Value::Type::Int:
            w.Int64(v.asInt());
            break;
        case Value::Type::Number:
        case Value::Type::Date: {
            double d = v.type() == Value::Type::Date ? v.asDate() : v.asNumber();
            if (!std::isfinite(d))
                w.Null();
            else if (std::floor(d) == d && std::fabs(d) < 9.007199254740992e15)
                w.Int64(static_cast<int64_t>(d));
            else
                w.Double(d);
            break;
        }
        case Value::Type::String: {
            const std::string_view s = v.asText();
            w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
            break;
        }
        case Value::Type::Array:
            w.StartArray();
            for (const auto& e : v.asArray())
                write(w, e, depth + 1, budget);
            w.EndArray();
            break;
        case Value::Type::Object:
            w.StartObject();
            for (const auto& [k, m] : v.asObject().members()) {
                if (m.isUndefined()) {
                    budget.step();
                    continue;
                }
                w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
                write(w, m, depth + 1, budget);
            }
            w.EndObject();
            break;
    }
}

// Any level-stack allocator but the default keeps the writer off its SSE2 string scan, which
// writes the control characters 0x1A-0x1F unescaped.
using LevelAllocator = rapidjson::MemoryPoolAllocator<>;

// Writes into buf; false when the budget ran out (buf then holds at least maxBytes).
bool writeText(rapidjson::StringBuffer& buf, const Value& v, bool pretty, std::size_t maxBytes) {
    WriteBudget budget(buf, maxBytes);
    try {
        if (pretty) {
            rapidjson::PrettyWriter<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                    LevelAllocator>
                w(buf);
            w.SetIndent(' ', 2);
            write(w, v, 0, budget);
        } else {
            rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, LevelAllocator>
                w(buf);
            write(w, v, 0, budget);
        }
    } catch (const Overflow&) {
        return false;
    }
    return buf.GetSize() <= maxBytes;
}

}  // namespace

namespace {

// Offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF), or n. Checked here once, so that the parser may copy strings
// with its vector scan, which it does only when not validating itself. That scan lets the control
// characters 0x1A-0x1F through (it compares against 0x19), so they are refused here; they are
// valid nowhere in JSON text.
std::size_t firstInvalidUtf8(const unsigned char* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen at a time: a byte below 0x20 or from 0x80 up is below 0x20 as a signed byte.
        if (i + 16 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            if (!_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)))) {
                i += 16;
                continue;
            }
        }
#endif
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            // All eight below 0x80 and none below 0x20 (adding 0x60 to such a byte sets its top bit
            // and carries into no other).
            constexpr std::uint64_t kHigh = 0x8080808080808080ull;
            if (!(w & kHigh) && ((w + 0x6060606060606060ull) & kHigh) == kHigh) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c >= 0x1A && c <= 0x1F) return i;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Three bytes (CJK text): the second byte's range excludes overlong forms (after 0xE0) and
        // surrogates (after 0xED), the third is any continuation byte.
        if (c >= 0xE0 && c <= 0xEF && n - i >= 3) {
            const unsigned char d1 = s[i + 1];
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;
            if (d1 < low || d1 > high || (s[i + 2] & 0xC0) != 0x80) return i;
            i += 3;
            continue;
        }
        std::size_t len;
        std::uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07u;
        } else {
            return i;
        }
        if (len > n - i) return i;
        for (std::size_t k = 1; k < len; ++k) {
            const unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80) return i;
            cp = cp << 6 | (d & 0x3Fu);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return i;
        i += len;
    }
    return n;
}

// Zeros after the text: its terminator, and room for the reader's aligned 16-byte loads, which
// may reach up to 15 bytes past it.
constexpr std::size_t kPadding = 16;

// text[n] is a terminating zero, followed by more; the text is decoded in place.
Value parseInPlace(char* text, std::size_t n, std::size_t maxValues) {
    if (std::size_t bad = firstInvalidUtf8(reinterpret_cast<const unsigned char*>(text), n); bad < n)
        throw JsonError("JSON: invalid UTF-8 or control character at offset " + std::to_string(bad));
    Builder b(maxValues, std::string_view(text, n).find("\\u") != std::string_view::npos, n);
    rapidjson::Reader reader;
    rapidjson::InsituStringStream in(text);
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseInsituFlag;
    rapidjson::ParseResult r = reader.Parse<kFlags>(in, b);
    if (!r) {
        if (b.tooDeep) throw JsonError("JSON: nesting deeper than " + std::to_string(Json::kMaxDepth));
        if (b.tooMany) throw JsonError("JSON: more than " + std::to_string(maxValues) + " values");
        throw JsonError(std::string("JSON: ") + rapidjson::GetParseError_En(r.Code()) + " at offset " +
                        std::to_string(r.Offset()));
    }
    // Only white space may follow the value (a zero byte inside the text ends the parse early).
    for (std::size_t i = in.Tell(); i < n; ++i) {
        char c = text[i];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            throw JsonError("JSON: text after the value at offset " + std::to_string(i));
    }
    return std::move(b.result);
}

}  // namespace

Value Json::parse(std::string_view text, std::size_t maxValues) {
    std::string copy;
    copy.reserve(text.size() + kPadding);
    copy.assign(text);
    copy.resize(text.size() + kPadding);
    return parseInPlace(copy.data(), text.size(), maxValues);
}

Value Json::parse(std::vector<std::uint8_t>&& bytes, std::size_t maxValues) {
    std::vector<std::uint8_t> text = std::move(bytes);
    const std::size_t n = text.size();
    text.resize(n + kPadding);
    return parseInPlace(reinterpret_cast<char*>(text.data()), n, maxValues);
}

std::string Json::stringify(const Value& v, bool pretty, std::size_t maxBytes) {
    rapidjson::StringBuffer buf;
    if (!writeText(buf, v, pretty, maxBytes))
        throw JsonError("JSON: text longer than " + std::to_string(maxBytes) + " bytes");
    return std::string(buf.GetString(), buf.GetSize());
}

std::string Json::stringifyCut(const Value& v, std::size_t maxBytes) {
    rapidjson::StringBuffer buf;
    writeText(buf, v, false, maxBytes);
    std::size_t n = std::min(buf.GetSize(), maxBytes);
    // Back to the start of a character (the writer's text is valid UTF-8).
    if (n < buf.GetSize())
        while (n > 0 && (static_cast<unsigned char>(buf.GetString()[n]) & 0xC0) == 0x80)
            --n;
    return std::string(buf.GetString(), n);
}

}  // namespace platform::data
