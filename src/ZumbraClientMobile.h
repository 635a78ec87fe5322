#pragma once
// The main class. For now it carries the two version constants that every request sends and the
// new-version dialog request of a client-too-old reply.

#include <functional>

#include "platform/data/Value.h"

class ZumbraClientMobile {
  public:
    static constexpr const char* VERSION_GAME = "1.7.20";
    static constexpr const char* SeverVersion = "1.7.0";

    // Shows the new-version dialog with the reply (updateType, updateInfo, updateUrl) unless shown.
    static void findNewGameVersion(const platform::data::Value& reply);
    static bool newVersionShown();
    static const platform::data::Value& newVersionReply();
};
