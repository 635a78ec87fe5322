#pragma once
// Installs the project's own layouts (res/layouts) as the layout database and its skins
// (res/skins) in the asset store, as the game's start-up does with "ui.sth" and the skin packages.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "App.h"
#include "LayoutPacker.h"
#include "osvan/core/components/View.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/Json.h"
#include "platform/display/ResourcePackageWriter.h"

namespace testsupport {

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The layouts of a folder, packed and installed as the whole layout database.
inline void installLayouts(const std::string& dir) {
    const auto bytes = layoutpack::LayoutPacker::pack(layoutpack::LayoutPacker::collect(dir));
    osvan::core::components::View::xmlMap().install(platform::amf::AmfFile::decode(bytes));
}

inline void installProjectLayouts() {
    installLayouts(GAME_SOURCE_DIR "/res/layouts");
}

inline void installProjectSkins() {
    const std::filesystem::path base = GAME_SOURCE_DIR "/res/skins";
    const auto manifest = readBytes(base / "manifest.json");
    const auto m = platform::data::Json::parse(
        std::string_view(reinterpret_cast<const char*>(manifest.data()), manifest.size()));
    platform::display::ResourcePackageWriter w;
    for (const auto& key : m["bitmaps"].asObject().keys())
        w.addBitmap(key, readBytes(base / m["bitmaps"][key].toString()));
    App::asset().loadPackage(w.bytes(), "project skins");
}

}  // namespace testsupport
