#include "platform/amf/ClassRegistry.h"

namespace platform::amf {

using platform::data::Value;

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::addRecord(Record rec) {
    auto p = std::make_shared<Record>(std::move(rec));
    if (auto old = byAlias_.find(p->alias); old != byAlias_.end()) byType_.erase(old->second->type);
    byAlias_[p->alias] = p;
    byType_.insert_or_assign(p->type, p);
}

void ClassRegistry::registerExternalizable(std::string alias, ExternalReader read, ExternalWriter write) {
    externals_[std::move(alias)] = External{std::move(read), std::move(write)};
}

const ClassRegistry::Record* ClassRegistry::record(std::string_view alias) const {
    auto it = byAlias_.find(std::string(alias));
    return it == byAlias_.end() ? nullptr : it->second.get();
}

const ClassRegistry::External* ClassRegistry::externalizable(std::string_view alias) const {
    auto it = externals_.find(std::string(alias));
    return it == externals_.end() ? nullptr : &it->second;
}

const ClassRegistry::Record& ClassRegistry::recordOf(std::type_index type) const {
    auto it = byType_.find(type);
    if (it == byType_.end()) throw AmfError(std::string("no class alias registered for ") + type.name());
    return *it->second;
}

const platform::data::ValueObject& ClassRegistry::checkedObject(const Value& v, const Record& rec) {
    if (!v.isObject()) throw AmfError("expected a " + rec.alias + " object, got a " + v.typeName());
    const auto& obj = v.asObject();
    // Anonymous objects are accepted so that JSON copies of a record read back too.
    if (!obj.className().empty() && obj.className() != rec.alias)
        throw AmfError("expected a " + rec.alias + " object, got a " + obj.className());
    return obj;
}

}  // namespace platform::amf
