#pragma once
// The defaults of the player's sound and display settings ("cgmusic.bs").

#include "platform/data/Value.h"

namespace fw::data {

struct ConstPrivateConfig {
    // A new object each time: callers change what they read and save it back.
    static platform::data::Value PrivateDefault() {
        return platform::data::Value::object(
            {{"music", 100}, {"sound", true}, {"mapEffect", false}, {"playVideo", true}, {"habitPetNum", 1}});
    }
};

}  // namespace fw::data
