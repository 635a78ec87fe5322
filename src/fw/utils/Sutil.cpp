#include "fw/utils/Sutil.h"

#include <cstdio>

namespace fw::utils {

std::string Sutil::repleaseTxt(const std::optional<std::string>& source,
                               const std::vector<platform::data::Value>& args) {
    if (!source) return "";
    std::string out = *source;
    for (std::size_t n = 1; n <= args.size(); ++n) {
        const std::string key = "$" + std::to_string(n);
        const auto& a = args[n - 1];
        const std::string text = a.isNil() ? "null" : a.toString();
        // An argument holding its own placeholder would be replaced again and again.
        if (text.find(key) != std::string::npos) continue;
        std::size_t at = 0;
        while ((at = out.find(key, at)) != std::string::npos) {
            out.replace(at, key.size(), text);
            at += text.size();
        }
    }
    return out;
}

std::string Sutil::colorText(std::string_view text, std::uint32_t color, int size) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", color);
    std::string out = "<font color=\"#";
    out += hex;
    out += "\"";
    if (size != 0) out += " size=\"" + std::to_string(size) + "\"";
    out += ">";
    out += text;
    out += "</font>";
    return out;
}

}  // namespace fw::utils
