#pragma once
// Value to AMF3 bytes, using the three reference tables as the reference implementation does:
// strings by value, arrays/objects/bytes by identity of the shared reference, traits by class
// name, dynamic flag and sealed member list.
//
// Int within the 29-bit range uses the integer marker, other numbers the double marker. An object
// whose className() is a registered record writes its fields as sealed members (other members
// dynamic); one with an unregistered alias writes all its members sealed; an anonymous object
// writes them all dynamic. A registered externalizable alias calls its writer.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/amf/AmfLimits.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/data/Value.h"

namespace platform::amf {

class Amf3Writer {
  public:
    explicit Amf3Writer(const ClassRegistry& registry = ClassRegistry::global(),
                        const AmfLimits& limits = {});
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    // Throws AmfError for what AMF3 cannot carry (too deep, over-long text, an unwritable class).
    static std::vector<std::uint8_t> encode(const platform::data::Value& v,
                                            const ClassRegistry& registry = ClassRegistry::global());

    void writeValue(const platform::data::Value& v);
    const std::vector<std::uint8_t>& bytes() const { return out_; }
    std::vector<std::uint8_t> take() { return std::move(out_); }

    // For externalizable writers.
    void writeUnsignedByte(std::uint8_t b) { out_.push_back(b); }
    void writeUnsignedShort(std::uint16_t v);
    void writeUnsignedInt(std::uint32_t v);
    void writeDouble(double d);
    void writeUTF(std::string_view s);
    void writeBytes(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    void writeU29(std::uint32_t v);
    void writeString(std::string_view s);  // without marker
    // Writes the reference and returns true when the container was written before.
    bool reference(const void* identity, const platform::data::Value& holder);
    void writeArray(const platform::data::Value& v);
    void writeObject(const platform::data::Value& v);
    void writeTraits(const std::string& className, bool dynamic, bool externalizable,
                     const std::vector<std::string_view>& sealed);

    const ClassRegistry& registry_;
    AmfLimits limits_;
    int depth_ = 0;
    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::uint32_t objectCount_ = 0;
    // Keeps every container in the table alive, so an address is never reused within one encode.
    std::vector<platform::data::Value> held_;
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> traits_;
    std::string traitKey_;
};

}  // namespace platform::amf
