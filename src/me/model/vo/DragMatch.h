#pragma once
// The player's league record: the stage reached, when the match list was last refreshed and the
// refreshes left. Made anew at each login from the private state.

#include <cstdint>

#include "platform/data/Value.h"

namespace me::model::vo {

struct DragMatch {
    std::int32_t pvpLevel = 0;
    std::int64_t startTime = 0;
    std::int32_t leftCounts = 0;

    static DragMatch fromPrivateState(const platform::data::Value& state) {
        DragMatch m;
        if (!state.isObject()) return m;
        m.pvpLevel = static_cast<std::int32_t>(state["matchIndex"].toInt());
        m.startTime = state["matchRefreshTs"].toInt();
        m.leftCounts = static_cast<std::int32_t>(state["matchRefreshCount"].toInt());
        return m;
    }
};

}  // namespace me::model::vo
