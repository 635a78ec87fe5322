#pragma once
// JSON text to and from the game's dynamic values.

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/data/Value.h"

namespace fw::utils {

class JSONUtil {
  public:
    // (key, value) -> replacement; undefined drops the member, as in standard JSON parsing.
    using Reviver = std::function<platform::data::Value(const std::string& key, const platform::data::Value& value)>;

    // Throws platform::data::JsonError on malformed text. The strict flag has no effect.
    static platform::data::Value decode(std::string_view text, bool strict = true, const Reviver& reviver = {});
    static std::string encode(const platform::data::Value& value);
};

}  // namespace fw::utils
