/*
 * Describes a download and fills in a missing key or type.
 */
#include "me/view/panel/fight/arenas/LibData.h"

namespace me::view::panel::fight::arenas {

LibData::LibData(std::string url, std::string key, std::string version, std::string type)
    : url_(std::move(url)), key_(std::move(key)), version_(std::move(version)), type_(std::move(type)) {
    // Runs after the members are set, so an empty type passed explicitly also becomes "swf".
    if (key_.empty()) key_ = keyOf(url_);
    if (type_.empty()) type_ = "swf";
}

// "res/pic/a.b.png" gives "a"; backslashes separate only when no "/" occurs.
std::string LibData::keyOf(const std::string& url) {
    char sep = url.find('/') != std::string::npos ? '/' : '\\';
    auto cut = url.rfind(sep);
    std::string last = cut == std::string::npos ? url : url.substr(cut + 1);
    return last.substr(0, last.find('.'));
}

}  // namespace me::view::panel::fight::arenas
