#pragma once
// Text lookup for labels: the table's text for a code (or the code itself), with the first
// "{0}", "{1}", ... replaced by the arguments.

#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace osvan::core::managers {

class LangManager {
  public:
    // Code to text; empty at start.
    platform::data::Value data = platform::data::Value::object();

    std::string getLang(const std::string& code, const std::vector<std::string>& args = {}) const;
};

}  // namespace osvan::core::managers
