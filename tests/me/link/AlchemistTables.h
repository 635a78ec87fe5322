/*
 * Reads a saved server reply from the source tree on the first call, parses it and unpacks its
 * result part. Later calls hand back the same constant value, so changes to the file during a run
 * go unseen.
 */
#pragma once
// The configuration of the development server's account "alchemist", unpacked once.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Json.h"

namespace linktest {

inline const platform::data::Value& alchemistTables() {
    static const platform::data::Value tables = [] {
        std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures/6002@alchemist.json",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text)["result"]);
    }();
    return tables;
}

}  // namespace linktest
