#pragma once
// The built-in sample of the game server's configuration reply.

#include <string_view>

#include "platform/data/Value.h"

namespace me::constant::game {

class ConstGameConfig {
  public:
    ConstGameConfig() = delete;

    // The sample reply (oid, msgid, err, result, ts, tag); `result` holds the 36 tables unpacked.
    // Parsed once on first use and shared: treat it as read-only and clone() before changing it.
    static const platform::data::Value& GameConfigObj();
    // The sample's JSON text as embedded in the build.
    static std::string_view GameConfigText();
};

}  // namespace me::constant::game
