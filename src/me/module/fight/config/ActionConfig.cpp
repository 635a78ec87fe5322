#include "me/module/fight/config/ActionConfig.h"

#include <algorithm>

#include "me/model/vo/ConfigText.h"
#include "platform/data/Value.h"

namespace me::module::fight::config {

using model::vo::ConfigText;

void ActionConfig::readConfig(const std::string& text) {
    args.clear();
    const auto colons = std::count(text.begin(), text.end(), ':');
    const auto at = text.find(':');
    action = text.substr(0, at);
    if (colons == 1) args = ConfigText::split(text.substr(at + 1));
}

std::vector<ActionConfig> ActionConfig::readActions(const std::string& text) {
    std::vector<ActionConfig> out;
    if (text.empty()) return out;
    for (const auto& part : ConfigText::split(text, '|')) {
        ActionConfig a;
        a.readConfig(part);
        out.push_back(std::move(a));
    }
    return out;
}

std::int32_t ActionConfig::code() const {
    return ConfigText::toInt(action);
}

double ActionConfig::arg(std::size_t i) const {
    if (i >= args.size()) return 0;
    const double v = platform::data::Value(args[i]).toNumber();
    return v == v ? v : 0;  // NaN (no number) counts 0
}

std::int32_t ActionConfig::intArg(std::size_t i) const {
    return i < args.size() ? ConfigText::toInt(args[i]) : 0;
}

}  // namespace me::module::fight::config
