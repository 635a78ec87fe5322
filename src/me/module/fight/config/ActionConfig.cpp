/*
 * Turns an action text into a code and arguments, converting each argument once to a double and an
 * int so that arg() and intArg() only index vectors. readActions() cuts a joined text and runs
 * readConfig() on each piece.
 */
#include "me/module/fight/config/ActionConfig.h"

#include <algorithm>

#include "me/model/vo/ConfigText.h"
#include "platform/data/Value.h"

namespace me::module::fight::config {

using model::vo::ConfigText;

void ActionConfig::readConfig(const std::string& text) {
    // An object may be read again: this clear and the two below keep args, numbers_ and ints_
    // equally long and free of old values.
    args.clear();
    const auto colons = std::count(text.begin(), text.end(), ':');
    const auto at = text.find(':');
    // Without a colon `at` is npos, and substr takes the whole text as the code.
    action = text.substr(0, at);
    if (colons == 1) args = ConfigText::split(text.substr(at + 1));
    code_ = ConfigText::toInt(action);
    numbers_.clear();
    ints_.clear();
    for (const auto& a : args) {
        const double v = platform::data::Value(a).toNumber();
        numbers_.push_back(v == v ? v : 0);  // NaN (no number) counts 0
        ints_.push_back(ConfigText::toInt(a));
    }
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

}  // namespace me::module::fight::config
