/*
 * Finds the text for a code and fills in its numbered marks.
 */
#include "osvan/core/managers/LangManager.h"

namespace osvan::core::managers {

std::string LangManager::getLang(const std::string& code, const std::vector<std::string>& args) const {
    std::string text = code;
    if (data.isObject()) {
        const auto& v = data[code];
        if (v.isString() && !v.asString().empty()) text = v.asString();
    }
    // Arguments go in one after another, so a "{1}" brought in by argument 0 can itself be filled
    // by argument 1.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), args[i]);
    }
    return text;
}

}  // namespace osvan::core::managers
