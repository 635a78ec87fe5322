#include "platform/amf/AmfPacket.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/AmfInput.h"

namespace platform::amf {

namespace {

constexpr std::uint8_t kAvmPlus = 0x11;
constexpr std::uint8_t kStrictArray = 0x0A;
constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

void putU16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

void putUtf(std::vector<std::uint8_t>& out, const std::string& s, const char* what) {
    if (s.size() > 0xFFFF)
        throw AmfError(std::string("AMF encode error: ") + what + " longer than 65535 bytes");
    putU16(out, s.size());
    out.insert(out.end(), s.begin(), s.end());
}

// Each value gets its own AMF3 reference tables behind its own switch marker.
void putSwitched(std::vector<std::uint8_t>& out, const platform::data::Value& v) {
    Amf3Writer w;
    w.writeValue(v);
    out.push_back(kAvmPlus);
    out.insert(out.end(), w.bytes().begin(), w.bytes().end());
}

// A message body that is an argument list goes as an AMF0 strict array of switched values,
// the form remoting gateways expect of a call.
void putValue(std::vector<std::uint8_t>& out, const platform::data::Value& v, bool argumentList) {
    std::vector<std::uint8_t> value;
    if (argumentList && v.isArray()) {
        const auto& args = v.asArray();
        value.push_back(kStrictArray);
        putU32(value, static_cast<std::uint32_t>(args.size()));
        for (const auto& a : args)
            putSwitched(value, a);
    } else {
        putSwitched(value, v);
    }
    if (value.size() >= kUnknownLength) throw AmfError("AMF encode error: value too large for the envelope");
    putU32(out, static_cast<std::uint32_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
}

std::string getUtf(AmfInput& in) {
    std::size_t n = in.length(in.u16());
    const std::uint8_t* p = in.take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

// The declared length is only checked: writers may leave it unknown.
void checkLength(AmfInput& in) {
    std::uint32_t n = in.u32();
    if (n != kUnknownLength && n > in.remaining())
        in.fail("value length " + std::to_string(n) + " beyond the input");
}

}  // namespace

std::vector<std::uint8_t> AmfPacket::encode() const {
    std::vector<std::uint8_t> out;
    putU16(out, version);
    if (headers.size() > 0xFFFF || messages.size() > 0xFFFF)
        throw AmfError("AMF encode error: more than 65535 headers or messages");
    putU16(out, headers.size());
    for (const auto& h : headers) {
        putUtf(out, h.name, "header name");
        out.push_back(h.mustUnderstand ? 1 : 0);
        putValue(out, h.value, false);
    }
    putU16(out, messages.size());
    for (const auto& m : messages) {
        putUtf(out, m.targetUri, "target URI");
        putUtf(out, m.responseUri, "response URI");
        putValue(out, m.body, true);
    }
    return out;
}

AmfPacket AmfPacket::decode(const std::uint8_t* p, std::size_t n) {
    AmfInput in(p, n);
    AmfPacket packet;
    packet.version = in.u16();
    if (packet.version > 3) in.fail("unsupported AMF packet version " + std::to_string(packet.version));
    std::size_t headerCount = in.u16();
    for (std::size_t i = 0; i < headerCount; ++i) {
        AmfHeader h;
        h.name = getUtf(in);
        h.mustUnderstand = in.u8() != 0;
        checkLength(in);
        Amf0Reader r(in);
        h.value = r.readValue();
        packet.headers.push_back(std::move(h));
    }
    std::size_t messageCount = in.u16();
    for (std::size_t i = 0; i < messageCount; ++i) {
        AmfMessage m;
        m.targetUri = getUtf(in);
        m.responseUri = getUtf(in);
        checkLength(in);
        Amf0Reader r(in);
        m.body = r.readValue();
        packet.messages.push_back(std::move(m));
    }
    return packet;
}

}  // namespace platform::amf
