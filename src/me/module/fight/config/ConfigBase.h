#pragma once
// The base of one battle-table record: `doInit` keeps the entry, runs the record's `init`, which
// reads its fields through the typed getters, and drops the entry again.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::module::fight::config {

class ConfigBase {
  public:
    virtual ~ConfigBase() = default;
    void doInit(const platform::data::Value& entry);

  protected:
    virtual void init() = 0;

    std::string getStr(const char* key) const;
    std::int32_t getInt(const char* key) const;
    double getNumber(const char* key) const;
    // "true"/"1" true, "false"/"0" and "" false, any other text true.
    bool getBool(const char* key) const;
    // "30,150" gives [30, 150]; "" or an absent key nothing.
    std::vector<std::int32_t> getIntArray(const char* key) const;
    std::vector<std::int32_t> getIntVector(const char* key, char separator) const;
    const platform::data::Value& getDic() const { return entry_; }

  private:
    platform::data::Value entry_;
};

}  // namespace me::module::fight::config
