#pragma once
// Reading the JSON texts and numeric texts that configuration rows carry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {

class ConfigText {
  public:
    // The object the text describes; text that is no JSON object is logged and reads as {}.
    static platform::data::Value object(const std::string& text, std::string_view owner);
    // The list the text describes; text that is no JSON list is logged and reads as [].
    static platform::data::Value list(const std::string& text, std::string_view owner);
    // The integer value of a number or numeric text, truncated toward zero; anything else 0.
    static std::int32_t toInt(const platform::data::Value& v);
    // The same for a text, read as a string value would be without making one.
    static std::int32_t toInt(std::string_view text);
    static std::int32_t toInt(const std::string& text) { return toInt(std::string_view(text)); }
    static std::int32_t toInt(const char* text) { return toInt(std::string_view(text)); }
    static std::int32_t toInt(const platform::data::ValueKey& text) { return toInt(text.text()); }
    static std::int32_t intOf(const platform::data::Value& obj, std::string_view key);
    // The numeric value of a member; not-a-number when absent.
    static double numberOf(const platform::data::Value& obj, std::string_view key);
    // The text split at ","; an empty text gives no entries.
    static std::vector<std::string> split(const std::string& text, char separator = ',');

  private:
    static platform::data::Value parsed(const std::string& text, std::string_view owner, bool wantList);
};

}  // namespace me::model::vo
