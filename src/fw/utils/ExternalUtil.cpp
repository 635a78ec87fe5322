/*
 * Ignores its arguments: call returns a default Value, and addCallback drops the function without
 * storing it.
 */
#include "fw/utils/ExternalUtil.h"

namespace fw::utils {

platform::data::Value ExternalUtil::call(const std::string&, const platform::data::ValueArray&) {
    return {};
}

void ExternalUtil::addCallback(const std::string&, PageCallback) {}

}  // namespace fw::utils
