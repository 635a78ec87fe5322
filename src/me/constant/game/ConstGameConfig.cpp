/*
 * Parses the embedded configuration text on the first call of GameConfigObj and hands out that one
 * result afterwards.
 */
#include "me/constant/game/ConstGameConfig.h"

#include "platform/data/Json.h"

namespace me::constant::game {

// Written by the build from res/config/GameConfigObj.json.
extern const std::string_view kGameConfigObjText;

const platform::data::Value& ConstGameConfig::GameConfigObj() {
    // If the parse throws, the static stays uninitialised and the next call parses again.
    static const platform::data::Value obj = platform::data::Json::parse(kGameConfigObjText);
    return obj;
}

std::string_view ConstGameConfig::GameConfigText() {
    return kGameConfigObjText;
}

}  // namespace me::constant::game
