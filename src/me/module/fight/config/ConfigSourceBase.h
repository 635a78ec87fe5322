#pragma once
// A registry of battle-table records: it knows which record class belongs to which table name
// (the table's own `name` entry), builds one record per entry of a table it is handed, and finds
// a record by its key, whose parts are joined by "_".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "me/module/fight/config/ConfigBase.h"
#include "platform/data/Value.h"

namespace me::module::fight::config {

class ConfigSourceBase {
  public:
    using Records = std::unordered_map<std::string, std::shared_ptr<const ConfigBase>>;
    using Factory = std::function<std::shared_ptr<ConfigBase>()>;

    virtual ~ConfigSourceBase() = default;

    template <class R>
    void registerClass(const std::string& tableName) {
        factories_[tableName] = [] { return std::make_shared<R>(); };
    }

    // A table whose name no class is registered for is ignored; a later load of the same table
    // replaces the earlier one whole; a failing entry is logged and the entries before it stay.
    void init(const platform::data::Value& table);

  protected:
    // After a table has been (re)loaded.
    virtual void tableLoaded(const std::string& tableName) { (void)tableName; }

  public:
    // Nothing (with the debug line) for a missing key, a table never loaded, or a record of
    // another class.
    template <class R, class... Parts>
    std::shared_ptr<const R> getConfig(const std::string& tableName, const Parts&... parts) const {
        return std::dynamic_pointer_cast<const R>(find(tableName, joinKey(parts...)));
    }
    template <class... Parts>
    bool hasConfig(const std::string& tableName, const Parts&... parts) const {
        const auto t = tables_.find(tableName);
        return t != tables_.end() && t->second.count(joinKey(parts...)) > 0;
    }
    // Empty for a table never loaded.
    const Records& getBase(const std::string& tableName) const;

  private:
    static std::string part(const std::string& s) { return s; }
    static std::string part(const char* s) { return s; }
    template <class N>
    static std::string part(N n) {
        return std::to_string(n);
    }
    template <class First, class... Rest>
    static std::string joinKey(const First& first, const Rest&... rest) {
        std::string key = part(first);
        ((key += "_" + part(rest)), ...);
        return key;
    }
    std::shared_ptr<const ConfigBase> find(const std::string& tableName, const std::string& key) const;

    std::map<std::string, Factory> factories_;
    std::map<std::string, Records> tables_;
};

}  // namespace me::module::fight::config
