/*
 * Lends a table entry to a record for the time of its init() and converts the entry's fields to
 * plain types. A missing key, or an entry that is not an object, gives empty text, 0, false or an
 * empty list, so a record's init() needs no checks of its own.
 */
#include "me/module/fight/config/ConfigBase.h"

#include "me/model/vo/ConfigText.h"

namespace me::module::fight::config {

using model::vo::ConfigText;
using platform::data::Value;

void ConfigBase::doInit(const Value& entry) {
    entry_ = entry;
    // The destructor clears entry_ on every way out, also when init() throws, so a record never
    // keeps its entry.
    struct Drop {
        Value& v;
        ~Drop() { v = Value(); }
    } drop{entry_};
    init();
}

std::string ConfigBase::getStr(const char* key) const {
    if (!entry_.isObject() || !entry_.has(key)) return "";
    const Value& v = entry_[key];
    return v.isNil() ? "" : v.toString();
}

std::int32_t ConfigBase::getInt(const char* key) const {
    if (!entry_.isObject() || !entry_.has(key)) return 0;
    return ConfigText::toInt(entry_[key]);
}

double ConfigBase::getNumber(const char* key) const {
    if (!entry_.isObject() || !entry_.has(key)) return 0;
    const double v = entry_[key].toNumber();
    // NaN is the one value unequal to itself; it becomes 0 here.
    return v == v ? v : 0;
}

bool ConfigBase::getBool(const char* key) const {
    const std::string s = getStr(key);
    if (s == "false" || s == "0") return false;
    return !s.empty();
}

std::vector<std::int32_t> ConfigBase::getIntArray(const char* key) const {
    return getIntVector(key, ',');
}

std::vector<std::int32_t> ConfigBase::getIntVector(const char* key, char separator) const {
    std::vector<std::int32_t> out;
    const std::string s = getStr(key);
    // Empty text must give no elements, so it never reaches split.
    if (s.empty()) return out;
    for (const auto& piece : ConfigText::split(s, separator))
        out.push_back(ConfigText::toInt(piece));
    return out;
}

}  // namespace me::module::fight::config
