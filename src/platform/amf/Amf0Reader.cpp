/*
 * Decodes AMF0 values from a cursor shared with the caller, calling itself for members and items.
 * Objects and strict arrays enter a table before their contents are read, so later references can
 * name them by position. The table lives as long as the reader, so values read in succession with
 * one reader share its numbering. Malformed input goes to in_.fail, which must not return, because
 * the code after it relies on the check having passed.
 */
#include "platform/amf/Amf0Reader.h"

#include <string>

#include "platform/amf/Amf3Reader.h"

namespace platform::amf {

using platform::data::Value;

namespace {

// kObjectEnd opens no value: readMembers consumes it, and readValue rejects it as an unknown
// marker.
enum : std::uint8_t {
    kNumber = 0x00,
    kBoolean = 0x01,
    kString = 0x02,
    kObject = 0x03,
    kNull = 0x05,
    kUndefined = 0x06,
    kReference = 0x07,
    kEcmaArray = 0x08,
    kObjectEnd = 0x09,
    kStrictArray = 0x0A,
    kDate = 0x0B,
    kLongString = 0x0C,
    kUnsupported = 0x0D,
    kXmlDoc = 0x0F,
    kTypedObject = 0x10,
    kAvmPlus = 0x11,
};

}  // namespace

Amf0Reader::Amf0Reader(AmfInput& in, const ClassRegistry& registry) : in_(in), registry_(registry) {}

std::string Amf0Reader::readText(std::size_t n) {
    const std::uint8_t* p = in_.take(in_.length(n));
    return std::string(reinterpret_cast<const char*>(p), n);
}

// objects_ and complete_ grow together, and the returned slot indexes both. The flag stays false
// while the contents are still being read.
std::size_t Amf0Reader::addObject(const Value& v) {
    objects_.push_back(v);
    complete_.push_back(false);
    return objects_.size() - 1;
}

Value Amf0Reader::readMembers(Value out) {
    // The slot is taken before any member is read, so numbers follow the order in which objects
    // begin: an outer object gets 0 and the first one nested in it 1.
    std::size_t slot = addObject(out);
    AmfInput::Nest nest(in_);
    auto& obj = out.asObject();
    for (;;) {
        std::string key = readText(in_.u16());
        // An empty key announces the end and must be followed by the end marker, so a member with
        // an empty name cannot be read.
        if (key.empty()) {
            if (in_.u8() != kObjectEnd) in_.fail("AMF0 object without its end marker");
            break;
        }
        obj.set(key, readValue());
    }
    complete_[slot] = true;
    return out;
}

Value Amf0Reader::readValue() {
    in_.countValue();
    std::uint8_t marker = in_.u8();
    switch (marker) {
        case kNumber:
            return Value(in_.f64());
        case kBoolean:
            return Value(in_.u8() != 0);
        case kString:
            return Value(readText(in_.u16()));
        case kLongString:
        case kXmlDoc:
            return Value(readText(in_.u32()));
        case kNull:
            return Value(nullptr);
        case kUndefined:
        case kUnsupported:
            return Value();
        case kObject:
            return readMembers(Value::object());
        case kTypedObject: {
            Value o = Value::object();
            // The class name stands before the members in the stream, so it has to be read first.
            o.asObject().setClassName(readText(in_.u16()));
            return readMembers(o);
        }
        case kEcmaArray:
            // The count is not used, but its four bytes must be consumed to bring the cursor to
            // the first key.
            in_.u32();  // count hint; the members end with the end marker
            return readMembers(Value::object());
        case kStrictArray: {
            std::size_t n = in_.length(in_.u32());
            Value out = Value::array();
            std::size_t slot = addObject(out);
            AmfInput::Nest nest(in_);
            auto& items = out.asArray();
            in_.expectValues(n);
            items.reserve(n);
            for (std::size_t i = 0; i < n; ++i)
                items.push_back(readValue());
            complete_[slot] = true;
            return out;
        }
        case kDate: {
            double ms = in_.f64();
            // Read only to move the cursor past it; the date is built from the milliseconds alone.
            in_.u16();  // time zone, unused by writers
            return Value::date(ms);
        }
        case kReference: {
            std::size_t i = in_.u16();
            if (i >= objects_.size()) in_.fail("AMF0 reference " + std::to_string(i) + " out of range");
            // An unfinished slot belongs to an object that encloses this reference, such as a
            // member of object 0 that refers to 0. Accepting it would make the value contain
            // itself.
            if (!complete_[i]) in_.fail("AMF0 reference " + std::to_string(i) + " is a cycle");
            return objects_[i];
        }
        case kAvmPlus: {
            // Objects read by the AMF3 reader are not entered in objects_, so they take no number
            // in later AMF0 references.
            Amf3Reader amf3(in_, registry_);
            return amf3.readValue();
        }
        default:
            in_.fail("unknown AMF0 marker " + std::to_string(marker));
    }
}

}  // namespace platform::amf
