#pragma once
// Shared access to the built-in configuration sample for the table tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "me/constant/game/ConstGameConfig.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"

namespace sample {

using platform::data::Value;

inline const Value& tables() {
    return me::constant::game::ConstGameConfig::GameConfigObj()["result"];
}
inline const Value& table(const char* name) {
    return tables()[name];
}
inline const Value& row(const char* name, const std::string& key) {
    return table(name)[key];
}

// A text number as the tables write it: decimal, no exponent, no leading zero.
inline bool isTextNumber(const Value& v) {
    if (!v.isString()) return false;
    const std::string& s = v.asString();
    std::size_t i = s.size() > 1 && s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    if (s[i] == '0' && s.size() > i + 1) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The whole-number value of a text number; fails the test on any other form.
inline std::int64_t num(const Value& v) {
    EXPECT_TRUE(isTextNumber(v)) << "not a text number: " << platform::data::Json::stringify(v);
    return isTextNumber(v) ? std::stoll(v.asString()) : 0;
}

inline std::int64_t num(const Value& r, const char* field) {
    return num(r[field]);
}

inline std::string text(const Value& r, const char* field) {
    return r[field].asString();
}

// The value held by a JSON-text field.
inline Value json(const Value& v) {
    return platform::data::Json::parse(v.asString());
}

inline std::vector<std::string> keys(const Value& obj) {
    return obj.asObject().keys();
}

inline std::vector<std::string> split(const std::string& s, char sep = ',') {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Characters (code points) of a UTF-8 text.
inline std::size_t chars(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Numeric ids of a table's rows, in the table's order.
inline std::vector<std::int64_t> rowIds(const Value& t, const char* field = "id") {
    std::vector<std::int64_t> ids;
    for (const auto& [key, r] : t.asObject().members())
        ids.push_back(num(r[field]));
    return ids;
}

inline std::vector<std::int64_t> range(std::int64_t lo, std::int64_t hi) {
    std::vector<std::int64_t> v;
    for (auto i = lo; i <= hi; ++i)
        v.push_back(i);
    return v;
}

}  // namespace sample
