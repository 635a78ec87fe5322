#pragma once
// The bridge to a hosting web page. The phone client has none: the bridge reports itself
// unavailable, calls give nothing and registered callbacks are never called.

#include <functional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace fw::utils {

class ExternalUtil {
  public:
    using PageCallback = std::function<void(const platform::data::ValueArray&)>;

    static bool available() { return false; }
    // The page function's result; undefined without a page.
    static platform::data::Value call(const std::string& name, const platform::data::ValueArray& args = {});
    // Makes the function callable from the page under the name; without a page nothing can call it.
    static void addCallback(const std::string& name, PageCallback fn);
};

}  // namespace fw::utils
