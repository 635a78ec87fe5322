#include "LoadMisses.h"

#include <algorithm>

namespace client {

namespace {

// What the loaders write when a file is missing or unreadable, as their lines hold it.
constexpr std::string_view kMissLines[] = {
    "Load Error:",               // a picture, package or file of the resource loader
    "Miss Asset:",               // a picture or strip asked by a name no package holds
    "load error:",               // the loader queues
    "load time out:",            //
    "layout database missing:",  // the layouts
    "bad layout:",               //
    "unknown component:",        //
    "unknown runtime class:",    //
    "preload package missing:",  // the start-up packages
    "bad skeletal file",         // skeletons and pet animations
    "bad pet animation",         //
    "could not be loaded",       // sounds
    "[error][PictureStore]",     // downloaded portraits
    "欢迎视频不存在:",           // the welcome video
};

}  // namespace

bool LoadMisses::isMiss(std::string_view line) {
    return std::any_of(std::begin(kMissLines), std::end(kMissLines),
                       [&](std::string_view m) { return line.find(m) != std::string_view::npos; });
}

bool LoadMisses::expected(std::string_view line) const {
    return std::any_of(expected_.begin(), expected_.end(),
                       [&](const std::string& p) { return line.find(p) != std::string_view::npos; });
}

std::optional<std::string> LoadMisses::scan(const std::vector<std::string>& lines, std::size_t& from) const {
    if (from > lines.size()) from = 0;
    for (; from < lines.size(); ++from)
        if (isMiss(lines[from]) && !expected(lines[from])) return lines[from++];
    return std::nullopt;
}

std::optional<std::string> LoadMisses::display(const std::string& message) const {
    if (expected(message)) return std::nullopt;
    return "[display] " + message;
}

}  // namespace client
