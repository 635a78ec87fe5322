#pragma once
// Class aliases: which AMF class name stands for which C++ record (with its field table),
// and the readers/writers of externalizable classes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/amf/AmfError.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace platform::amf {

class Amf3Reader;
class Amf3Writer;

class ClassRegistry {
  public:
    struct Record {
        std::string alias;
        std::type_index type;
        std::vector<platform::data::RecordField> fields;
    };
    // Reads the class's own bytes (after its traits) and returns the value that stands for it.
    using ExternalReader = std::function<platform::data::Value(Amf3Reader&)>;
    // Writes the class's own bytes for a value whose className() is the alias.
    using ExternalWriter = std::function<void(Amf3Writer&, const platform::data::Value&)>;
    struct External {
        ExternalReader read;
        ExternalWriter write;
    };

    // The registry used when a reader or writer is given none.
    static ClassRegistry& global();

    // Registering an alias again replaces the earlier entry.
    template <class R>
    void registerRecord(std::string alias, const platform::data::RecordFields<R>& fields) {
        addRecord(Record{std::move(alias), std::type_index(typeid(R)), fields.fields()});
    }
    void registerExternalizable(std::string alias, ExternalReader read, ExternalWriter write = {});

    const Record* record(std::string_view alias) const;
    const External* externalizable(std::string_view alias) const;

    // The record as a typed object: its fields as sealed members, className() its alias.
    template <class R>
    platform::data::Value toValue(const R& r) const {
        const Record& rec = recordOf(typeid(R));
        platform::data::Value o = platform::data::Value::object();
        auto& obj = o.asObject();
        obj.setClassName(rec.alias);
        platform::data::writeFields(rec.fields, &r, obj);
        return o;
    }
    // Throws AmfError when the value is not an object of R's alias (or anonymous), RecordError on a bad
    // field.
    template <class R>
    R fromValue(const platform::data::Value& v) const {
        const Record& rec = recordOf(typeid(R));
        R r{};
        platform::data::readFields(rec.fields, checkedObject(v, rec), &r);
        return r;
    }

  private:
    void addRecord(Record rec);
    const Record& recordOf(std::type_index type) const;
    static const platform::data::ValueObject& checkedObject(const platform::data::Value& v,
                                                            const Record& rec);

    std::unordered_map<std::string, std::shared_ptr<Record>> byAlias_;
    std::unordered_map<std::type_index, std::shared_ptr<Record>> byType_;
    std::unordered_map<std::string, External> externals_;
};

}  // namespace platform::amf
