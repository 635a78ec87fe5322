#include "platform/data/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

namespace platform::data {

namespace {

// SAX handler that builds Values directly.
class Builder {
  public:
    bool Null() { return add(Value(nullptr)); }
    bool Bool(bool b) { return add(Value(b)); }
    bool Int(int i) { return add(Value(i)); }
    bool Uint(unsigned u) { return add(Value(u)); }
    bool Int64(int64_t i) { return add(Value(static_cast<long long>(i))); }
    bool Uint64(uint64_t u) { return add(Value(static_cast<unsigned long long>(u))); }
    bool Double(double d) { return add(Value(d)); }
    // Numbers arrive as text and are converted here: the library's own full-precision conversion
    // reads outside its tables for some long mantissas with large exponents.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        const char* end = s + n;
        if (std::string_view(s, n).find_first_of(".eE") == std::string_view::npos) {
            long long i = 0;
            if (auto r = std::from_chars(s, end, i); r.ec == std::errc() && r.ptr == end)
                return add(Value(i));
            unsigned long long u = 0;
            if (auto r = std::from_chars(s, end, u); r.ec == std::errc() && r.ptr == end)
                return add(Value(u));
        }
        double d = 0;
        auto r = std::from_chars(s, end, d);
        if (r.ec == std::errc::result_out_of_range)
            d = std::strtod(std::string(s, n).c_str(), nullptr);  // overflow to infinity, underflow to 0
        else if (r.ec != std::errc() || r.ptr != end)
            return false;
        return add(Value(d));
    }
    bool String(const char* s, rapidjson::SizeType n, bool) { return add(Value(std::string_view(s, n))); }
    bool StartObject() { return open(Value::object()); }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        key_.assign(s, n);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Value::array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    Value result;
    bool tooDeep = false;

  private:
    bool add(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        Value& top = stack_.back();
        if (top.isArray())
            top.asArray().push_back(std::move(v));
        else
            top.asObject().set(key_, std::move(v));
        return true;
    }
    bool open(Value container) {
        if (static_cast<int>(stack_.size()) >= Json::kMaxDepth) {
            tooDeep = true;
            return false;
        }
        add(container);  // shares the reference, so filling it later fills the parent
        stack_.push_back(std::move(container));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Value> stack_;
    std::string key_;
};

template <typename Writer>
void write(Writer& w, const Value& v, int depth) {
    if (depth > Json::kMaxDepth) throw JsonError("JSON: value nested too deeply (or cyclic)");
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
                write(w, e, depth + 1);
            w.EndArray();
            break;
        case Value::Type::Object:
            w.StartObject();
            for (const auto& [k, m] : v.asObject().members()) {
                if (m.isUndefined()) continue;
                w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
                write(w, m, depth + 1);
            }
            w.EndObject();
            break;
    }
}

}  // namespace

Value Json::parse(std::string_view text) {
    Builder b;
    rapidjson::Reader reader;
    rapidjson::MemoryStream ms(text.data(), text.size());
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::ParseResult r = reader.Parse<kFlags>(ms, b);
    if (!r) {
        if (b.tooDeep) throw JsonError("JSON: nesting deeper than " + std::to_string(kMaxDepth));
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

std::string Json::stringify(const Value& v, bool pretty) {
    rapidjson::StringBuffer buf;
    if (pretty) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
        w.SetIndent(' ', 2);
        write(w, v, 0);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> w(buf);
        write(w, v, 0);
    }
    return std::string(buf.GetString(), buf.GetSize());
}

}  // namespace platform::data
