/*
 * Builds records from a table and looks them up again by key. init() picks the factory by the
 * table's own name entry, lets each new record read its entry and stores it under the entry's key;
 * find() serves the typed getConfig() from the same maps. A class has to be registered before its
 * table is handed in, since a table without a factory is skipped.
 */
#include "me/module/fight/config/ConfigSourceBase.h"

#include <exception>

#include "App.h"

namespace me::module::fight::config {

using platform::data::Value;

namespace {
constexpr const char* kReporter = "me.module.fight.config::ConfigSourceBase";
}

void ConfigSourceBase::init(const Value& table) {
    if (!table.isObject()) return;
    const std::string name = table.get("name").isString() ? table["name"].asString() : "";
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) return;
    Records& records = tables_[name];
    // Keys that the new table lacks disappear here; records that callers still hold stay alive
    // through their shared_ptr.
    records.clear();
    try {
        for (const auto& [key, entry] : table.asObject().members()) {
            if (key == "name") continue;
            auto record = factory->second();
            record->doInit(entry);
            // Stored only after doInit() has returned, so a record whose reading threw never gets
            // into the map.
            records[key] = std::move(record);
        }
    } catch (const std::exception& e) {
        App::log().debug(kReporter, "加载xml出错,", name, e.what());
    }
    // Reached after a logged failure too, so an override may find only part of the table.
    tableLoaded(name);
}

const ConfigSourceBase::Records& ConfigSourceBase::getBase(const std::string& tableName) const {
    // A static, because the function returns a reference that must outlive the call.
    static const Records none;
    const auto t = tables_.find(tableName);
    return t == tables_.end() ? none : t->second;
}

std::shared_ptr<const ConfigBase> ConfigSourceBase::find(const std::string& tableName,
                                                         const std::string& key) const {
    const auto& records = getBase(tableName);
    const auto r = records.find(key);
    if (r == records.end()) {
        App::log().debug(kReporter, "未找到key为" + key + "的" + tableName + "配置");
        return nullptr;
    }
    return r->second;
}

}  // namespace me::module::fight::config
