#pragma once
// The field table of a record class, declared once and used by every form that
// reads or writes the record (typed AMF objects, JSON arrays, debugging):
//
//     static const RecordFields<Pet>& fields() {
//         static const auto t = RecordFields<Pet>().add("id", &Pet::id).add("name", &Pet::name);
//         return t;
//     }

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace platform::data {

enum class FieldType { Int, Uint, Number, Bool, Text, Array, Object, Any };

// A member value of a kind that the field cannot hold (e.g. a number for an array field).
class RecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Type-erased access to one field, so tables of different records can sit in one registry.
namespace record_detail {

// A text into a text member: a fresh (empty) member takes the lighter append.
inline void setText(std::string& member, std::string_view text) {
    if (member.empty())
        member.append(text.data(), text.size());
    else
        member.assign(text.data(), text.size());
}

}  // namespace record_detail

struct RecordField {
    std::string name;
    FieldType type;
    std::function<Value(const void*)> get;
    std::function<void(void*, const Value&)> set;
    // A plain text member's place in the record, so that a table's texts are set without a call
    // through `set`; -1 for every other field.
    std::ptrdiff_t textAt = -1;
    // The same for a member that holds the value itself.
    std::ptrdiff_t valueAt = -1;

    // As `set`, a text straight into a plain text member.
    void setIn(void* r, const Value& v) const {
        if (textAt >= 0 && v.isString()) {
            record_detail::setText(*reinterpret_cast<std::string*>(static_cast<char*>(r) + textAt),
                                   v.asText());
            return;
        }
        set(r, v);
    }
    // As setIn, moving the value into a member that holds the value itself (a member of a kind it
    // cannot hold is left as setIn leaves it); v is left undefined when taken.
    void takeIn(void* r, Value& v) const {
        const bool fits = v.isNil() || (type != FieldType::Array && type != FieldType::Object) ||
                          (type == FieldType::Array ? v.isArray() : v.isObject());
        if (valueAt >= 0 && fits) {
            *reinterpret_cast<Value*>(static_cast<char*>(r) + valueAt) = std::move(v);
            return;
        }
        setIn(r, v);
    }
};

namespace record_detail {

// ECMAScript ToInt32/ToUint32: modulo 2^32, NaN and infinities give 0.
inline std::uint32_t toUint32(double d) {
    // In range the cast already truncates as the modulo would (NaN fails both compares).
    if (d > -2147483648.0 && d < 4294967296.0)
        return d < 0 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(d))
                     : static_cast<std::uint32_t>(d);
    if (!std::isfinite(d)) return 0;
    d = std::fmod(std::trunc(d), 4294967296.0);
    if (d < 0) d += 4294967296.0;
    return static_cast<std::uint32_t>(d);
}

inline std::uint32_t toUint32(const Value& v) {
    if (v.isInt()) return static_cast<std::uint32_t>(v.asInt());
    return toUint32(v.toNumber());
}

}  // namespace record_detail

// Members of obj from the fields of the record at r, in table order.
inline void writeFields(const std::vector<RecordField>& fields, const void* r, ValueObject& obj) {
    for (const auto& f : fields)
        obj.set(f.name, f.get(r));
}

// Fields missing from obj keep their current values.
inline void readFields(const std::vector<RecordField>& fields, const ValueObject& obj, void* r) {
    for (const auto& f : fields) {
        if (const Value* m = obj.get(f.name)) f.set(r, *m);
    }
}

template <class R>
class RecordFields {
  public:
    // The field type follows the member type; Value members may name Array or Object to be checked.
    template <class T>
    RecordFields& add(std::string name, T R::*member, FieldType type = defaultType<T>()) {
        RecordField f;
        f.name = std::move(name);
        f.type = type;
        f.get = [member](const void* r) { return Value(static_cast<const R*>(r)->*member); };
        f.set = [member, type, fieldName = f.name](void* r, const Value& v) {
            T& m = static_cast<R*>(r)->*member;
            // A text goes straight into the member, without a string in between.
            if constexpr (std::is_same_v<T, std::string>) {
                if (v.isString()) {
                    record_detail::setText(m, v.asText());
                    return;
                }
            } else if constexpr (std::is_same_v<T, ValueKey>) {
                // A text member of a record kept by the thousand: its own block, the size of the text.
                if (v.isString()) {
                    m = ValueKey(v.asText());
                    return;
                }
            }
            m = convert<T>(v, type, fieldName);
        };
        if constexpr (std::is_same_v<T, std::string> && std::is_default_constructible_v<R>)
            f.textAt = placeOf(member);
        if constexpr (std::is_same_v<T, Value> && std::is_default_constructible_v<R>)
            f.valueAt = placeOf(member);
        fields_.push_back(std::move(f));
        return *this;
    }

    // A field reached through a getter and a setter, so that assigning runs the setter's rules.
    template <class T>
    RecordFields& accessor(std::string name, T (R::*getter)() const, void (R::*setter)(T),
                           FieldType type = defaultType<T>()) {
        RecordField f;
        f.name = std::move(name);
        f.type = type;
        f.get = [getter](const void* r) { return Value((static_cast<const R*>(r)->*getter)()); };
        f.set = [setter, type, fieldName = f.name](void* r, const Value& v) {
            (static_cast<R*>(r)->*setter)(convert<T>(v, type, fieldName));
        };
        fields_.push_back(std::move(f));
        return *this;
    }

    const std::vector<RecordField>& fields() const { return fields_; }

    // An anonymous object with one member per field, in table order.
    Value toValue(const R& r) const {
        Value o = Value::object();
        writeFields(fields_, &r, o.asObject());
        return o;
    }

    // Fields missing from the object keep their current values. Throws RecordError.
    void fromValue(const Value& v, R& r) const {
        if (!v.isObject()) throw RecordError(std::string("record from a ") + v.typeName());
        readFields(fields_, v.asObject(), &r);
    }

  private:
    // Where a member lies in a record, measured on one record made for it.
    template <class T>
    static std::ptrdiff_t placeOf(T R::*member) {
        static const R probe{};
        return reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe);
    }

    template <class T>
    static constexpr FieldType defaultType() {
        if constexpr (std::is_same_v<T, bool>)
            return FieldType::Bool;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return FieldType::Int;
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return FieldType::Uint;
        else if constexpr (std::is_same_v<T, double>)
            return FieldType::Number;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, ValueKey>)
            return FieldType::Text;
        else if constexpr (std::is_same_v<T, Value>)
            return FieldType::Any;
        else
            static_assert(sizeof(T) == 0, "unsupported record member type");
    }

    // Scalars convert loosely, as assignment to a typed member did in the original runtime;
    // containers must be of their kind (or nil).
    template <class T>
    static T convert(const Value& v, FieldType type, const std::string& name) {
        if constexpr (std::is_same_v<T, bool>) {
            return v.toBoolean();
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return static_cast<std::int32_t>(record_detail::toUint32(v));
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            return record_detail::toUint32(v);
        } else if constexpr (std::is_same_v<T, double>) {
            return v.toNumber();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.isNil() ? std::string() : v.toString();
        } else if constexpr (std::is_same_v<T, ValueKey>) {
            return v.isNil() ? ValueKey() : ValueKey(v.toString());
        } else {
            if ((type == FieldType::Array && !v.isArray() && !v.isNil()) ||
                (type == FieldType::Object && !v.isObject() && !v.isNil()))
                throw RecordError("field " + name + " cannot hold a " + v.typeName());
            return v;
        }
    }

    std::vector<RecordField> fields_;
};

}  // namespace platform::data
