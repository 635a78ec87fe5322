#include "platform/data/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::data {

namespace {

// SAX handler that builds Values directly. Members and elements wait on flat stacks until their
// container closes, so each container is allocated once at its final size.
class Builder {
  public:
    explicit Builder(std::size_t maxValues) : maxValues_(maxValues) {}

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
    bool String(const char* s, rapidjson::SizeType n, bool) { return scalar(Value(std::string_view(s, n))); }
    bool StartObject() { return open(true); }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        key_.assign(s, n);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return add(closeObject()); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) { return add(closeArray()); }

    Value result;
    bool tooDeep = false;
    bool tooMany = false;

  private:
    struct Frame {
        bool object;
        std::size_t start;  // first pending member or element of this container
        std::string key;    // its name in the enclosing object
    };

    bool count() {
        if (++values_ <= maxValues_) return true;
        tooMany = true;
        return false;
    }
    bool scalar(Value v) { return count() && add(std::move(v)); }
    bool add(Value v) {
        if (frames_.empty()) {
            result = std::move(v);
            return true;
        }
        if (frames_.back().object)
            members_.emplace_back(std::move(key_), std::move(v));
        else
            items_.push_back(std::move(v));
        return true;
    }
    bool open(bool object) {
        if (!count()) return false;
        if (static_cast<int>(frames_.size()) >= Json::kMaxDepth) {
            tooDeep = true;
            return false;
        }
        frames_.push_back({object, object ? members_.size() : items_.size(), std::move(key_)});
        return true;
    }
    // The closed container's first pending entry; its own name is the current key again.
    std::size_t popFrame() {
        const std::size_t start = frames_.back().start;
        key_ = std::move(frames_.back().key);
        frames_.pop_back();
        return start;
    }
    Value closeArray() {
        const std::size_t start = popFrame();
        Value v = Value::array();
        auto& dst = v.asArray();
        dst.assign(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(start)),
                   std::make_move_iterator(items_.end()));
        items_.resize(start);
        return v;
    }
    Value closeObject() {
        const std::size_t start = popFrame();
        Value v = Value::object();
        auto& dst = v.asObject().members();
        const std::size_t n = members_.size() - start;
        dst.reserve(n);
        // A repeated name is rare: small objects look back, larger ones keep a set of their names.
        constexpr std::size_t kScan = 24;
        if (n > kScan) {
            names_.clear();
            names_.reserve(n);
        }
        for (std::size_t i = start; i < members_.size(); ++i) {
            auto& m = members_[i];
            std::size_t at = dst.size();
            if (n > kScan) {
                if (auto it = names_.find(m.first); it != names_.end()) at = it->second;
            } else {
                for (std::size_t j = 0; j < dst.size() && at == dst.size(); ++j)
                    if (dst[j].first == m.first) at = j;
            }
            if (at < dst.size()) {
                dst[at].second = std::move(m.second);
                continue;
            }
            dst.push_back(std::move(m));
            // The view is of the member's final place: dst never grows past its reserve.
            if (n > kScan) names_.emplace(dst.back().first, at);
        }
        members_.resize(start);
        return v;
    }

    std::size_t maxValues_;
    std::size_t values_ = 0;
    std::vector<Frame> frames_;
    std::vector<ValueObject::Member> members_;
    std::vector<Value> items_;
    std::unordered_map<std::string_view, std::size_t> names_;
    std::string key_;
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
            const auto& s = v.asString();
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

// Writes into buf; false when the budget ran out (buf then holds at least maxBytes).
bool writeText(rapidjson::StringBuffer& buf, const Value& v, bool pretty, std::size_t maxBytes) {
    WriteBudget budget(buf, maxBytes);
    try {
        if (pretty) {
            rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
            w.SetIndent(' ', 2);
            write(w, v, 0, budget);
        } else {
            rapidjson::Writer<rapidjson::StringBuffer> w(buf);
            write(w, v, 0, budget);
        }
    } catch (const Overflow&) {
        return false;
    }
    return buf.GetSize() <= maxBytes;
}

}  // namespace

Value Json::parse(std::string_view text, std::size_t maxValues) {
    Builder b(maxValues);
    rapidjson::Reader reader;
    rapidjson::MemoryStream ms(text.data(), text.size());
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::ParseResult r = reader.Parse<kFlags>(ms, b);
    if (!r) {
        if (b.tooDeep) throw JsonError("JSON: nesting deeper than " + std::to_string(kMaxDepth));
        if (b.tooMany) throw JsonError("JSON: more than " + std::to_string(maxValues) + " values");
        throw JsonError(std::string("JSON: ") + rapidjson::GetParseError_En(r.Code()) + " at offset " +
                        std::to_string(r.Offset()));
    }
    // Only white space may follow the value.
    for (std::size_t i = ms.Tell(); i < text.size(); ++i) {
        char c = text[i];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            throw JsonError("JSON: text after the value at offset " + std::to_string(i));
    }
    return std::move(b.result);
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
