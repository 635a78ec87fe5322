#pragma once
// Members of a dynamic object set from parallel lists, and its keys and values in order.

#include "platform/data/Value.h"

namespace fw::data {

class ObjectUtil {
  public:
    // obj[keys[i]] := values[i] for every key (undefined past the end of values); throws
    // std::invalid_argument when values or keys are not arrays.
    static void list(const platform::data::Value& values, platform::data::Value& obj,
                     const platform::data::Value& keys);
    static platform::data::Value getKeys(const platform::data::Value& obj);
    static platform::data::Value getValues(const platform::data::Value& obj);
};

}  // namespace fw::data
