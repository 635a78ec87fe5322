#include "fw/utils/ExternalUtil.h"

namespace fw::utils {

platform::data::Value ExternalUtil::call(const std::string&, const std::vector<platform::data::Value>&) {
    return {};
}

void ExternalUtil::addCallback(const std::string&, PageCallback) {}

}  // namespace fw::utils
