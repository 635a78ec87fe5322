#include "platform/amf/Amf3Writer.h"

#include <cstring>

#include "platform/amf/Amf3Markers.h"
#include "platform/amf/AmfError.h"

namespace platform::amf {

using platform::data::Value;

namespace {

constexpr std::uint32_t kU29Max = (1u << 29) - 1;
constexpr std::size_t kMaxInlineLength = (1u << 28) - 1;

class Depth {
  public:
    Depth(int& depth, int max) : depth_(depth) {
        if (++depth_ > max) throw AmfError("AMF encode error: nesting deeper than the limit");
    }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

  private:
    int& depth_;
};

}  // namespace

Amf3Writer::Amf3Writer(const ClassRegistry& registry, const AmfLimits& limits)
    : registry_(registry), limits_(limits) {}

std::vector<std::uint8_t> Amf3Writer::encode(const Value& v, const ClassRegistry& registry) {
    Amf3Writer w(registry);
    w.writeValue(v);
    return w.take();
}

void Amf3Writer::writeUnsignedShort(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
    out_.push_back(static_cast<std::uint8_t>(v));
}

void Amf3Writer::writeUnsignedInt(std::uint32_t v) {
    std::uint8_t b[4] = {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    out_.insert(out_.end(), b, b + 4);
}

void Amf3Writer::writeDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    std::uint8_t b[8];
    for (int i = 7; i >= 0; --i, bits >>= 8)
        b[i] = static_cast<std::uint8_t>(bits);
    out_.insert(out_.end(), b, b + 8);
}

void Amf3Writer::writeUTF(std::string_view s) {
    if (s.size() > 0xFFFF) throw AmfError("AMF encode error: UTF text longer than 65535 bytes");
    writeUnsignedShort(static_cast<std::uint16_t>(s.size()));
    writeBytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

void Amf3Writer::writeU29(std::uint32_t v) {
    if (v < 0x80) {
        out_.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out_.push_back(static_cast<std::uint8_t>(v >> 7 | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(static_cast<std::uint8_t>(v >> 14 | 0x80));
        out_.push_back(static_cast<std::uint8_t>((v >> 7 & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v <= kU29Max) {
        out_.push_back(static_cast<std::uint8_t>(v >> 22 | 0x80));
        out_.push_back(static_cast<std::uint8_t>((v >> 15 & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>((v >> 8 & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v));
    } else {
        throw AmfError("AMF encode error: count or reference beyond 29 bits");
    }
}

void Amf3Writer::writeString(std::string_view s) {
    if (s.empty()) {
        out_.push_back(0x01);  // the empty string is never a reference
        return;
    }
    if (auto it = strings_.find(s); it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    if (s.size() > kMaxInlineLength) throw AmfError("AMF encode error: text longer than 2^28 bytes");
    strings_.emplace(std::string(s), static_cast<std::uint32_t>(strings_.size()));
    writeU29(static_cast<std::uint32_t>(s.size()) << 1 | 1);
    writeBytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

bool Amf3Writer::reference(const void* identity, const Value& holder) {
    auto [it, added] = objects_.try_emplace(identity, objectCount_);
    if (!added) {
        writeU29(it->second << 1);
        return true;
    }
    ++objectCount_;
    held_.push_back(holder);
    return false;
}

void Amf3Writer::writeValue(const Value& v) {
    using namespace amf3;
    switch (v.type()) {
        case Value::Type::Undefined:
            out_.push_back(kUndefined);
            break;
        case Value::Type::Null:
            out_.push_back(kNull);
            break;
        case Value::Type::Boolean:
            out_.push_back(v.asBool() ? kTrue : kFalse);
            break;
        case Value::Type::Int: {
            std::int64_t i = v.asInt();
            if (i >= kIntMin && i <= kIntMax) {
                out_.push_back(kInteger);
                writeU29(static_cast<std::uint32_t>(i) & kU29Max);
            } else {
                out_.push_back(kDouble);
                writeDouble(static_cast<double>(i));
            }
            break;
        }
        case Value::Type::Number:
            out_.push_back(kDouble);
            writeDouble(v.asNumber());
            break;
        case Value::Type::String:
            out_.push_back(kString);
            writeString(v.asText());
            break;
        case Value::Type::Date:
            // Dates are plain values here, so each takes a fresh slot in the object table.
            out_.push_back(kDate);
            ++objectCount_;
            out_.push_back(0x01);
            writeDouble(v.asDate());
            break;
        case Value::Type::Bytes: {
            out_.push_back(kByteArray);
            const auto& b = v.asBytes();
            if (reference(&b, v)) break;
            if (b.size() > kMaxInlineLength)
                throw AmfError("AMF encode error: byte array longer than 2^28 bytes");
            writeU29(static_cast<std::uint32_t>(b.size()) << 1 | 1);
            writeBytes(b.data(), b.size());
            break;
        }
        case Value::Type::Array:
            writeArray(v);
            break;
        case Value::Type::Object:
            writeObject(v);
            break;
    }
}

void Amf3Writer::writeArray(const Value& v) {
    out_.push_back(amf3::kArray);
    const auto& items = v.asArray();
    if (reference(&items, v)) return;
    Depth depth(depth_, limits_.maxDepth);
    if (items.size() > kMaxInlineLength) throw AmfError("AMF encode error: array longer than 2^28 elements");
    writeU29(static_cast<std::uint32_t>(items.size()) << 1 | 1);
    out_.push_back(0x01);  // no named members
    for (const Value& item : items)
        writeValue(item);
}

void Amf3Writer::writeTraits(const std::string& className, bool dynamic, bool externalizable,
                             const std::vector<std::string_view>& sealed) {
    traitKey_.assign(className);
    traitKey_.push_back('\0');
    traitKey_.push_back(static_cast<char>('0' + dynamic + 2 * externalizable));
    for (std::string_view s : sealed) {
        traitKey_.push_back('\0');
        traitKey_.append(s);
    }
    if (auto it = traits_.find(traitKey_); it != traits_.end()) {
        writeU29(it->second << 2 | 1);
        return;
    }
    traits_.emplace(traitKey_, static_cast<std::uint32_t>(traits_.size()));
    if (sealed.size() > (kU29Max >> 4)) throw AmfError("AMF encode error: too many sealed members");
    writeU29(static_cast<std::uint32_t>(sealed.size()) << 4 | (dynamic ? 8u : 0u) |
             (externalizable ? 4u : 0u) | 3u);
    writeString(className);
    for (std::string_view s : sealed)
        writeString(s);
}

void Amf3Writer::writeObject(const Value& v) {
    out_.push_back(amf3::kObject);
    const auto& obj = v.asObject();
    if (reference(&obj, v)) return;
    Depth depth(depth_, limits_.maxDepth);
    const std::string& alias = obj.className();

    auto writeDynamic = [&](const auto& skip) {
        for (const auto& [key, member] : obj.members()) {
            if (skip(key)) continue;
            if (key.empty()) throw AmfError("AMF encode error: a dynamic member without a name");
            writeString(key);
            writeValue(member);
        }
        out_.push_back(0x01);
    };

    if (alias.empty()) {
        writeTraits(alias, true, false, {});
        writeDynamic([](const std::string&) { return false; });
        return;
    }
    if (const auto* ext = registry_.externalizable(alias)) {
        if (!ext->write)
            throw AmfError("AMF encode error: externalizable class '" + alias + "' has no writer");
        writeTraits(alias, false, true, {});
        ext->write(*this, v);
        return;
    }
    std::vector<std::string_view> sealed;
    if (const auto* rec = registry_.record(alias)) {
        sealed.reserve(rec->fields.size());
        for (const auto& f : rec->fields)
            sealed.push_back(f.name);
        auto isSealed = [&](const std::string& key) {
            for (std::string_view s : sealed)
                if (s == key) return true;
            return false;
        };
        bool dynamic = false;
        for (const auto& m : obj.members())
            dynamic = dynamic || !isSealed(m.first);
        writeTraits(alias, dynamic, false, sealed);
        for (std::string_view s : sealed) {
            const Value* m = obj.get(s);
            writeValue(m ? *m : Value());
        }
        if (dynamic) writeDynamic(isSealed);
        return;
    }
    sealed.reserve(obj.size());
    for (const auto& m : obj.members())
        sealed.push_back(m.first);
    writeTraits(alias, false, false, sealed);
    for (const auto& m : obj.members())
        writeValue(m.second);
}

}  // namespace platform::amf
