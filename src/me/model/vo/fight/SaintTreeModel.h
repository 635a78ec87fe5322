#pragma once
// One holy tree of the contest state: its holder as the server sent it, the second the holder
// took it and the carried fields no screen reads. A list holding one record reads as that record.

#include <cstdint>
#include <optional>

#include "me/model/vo/fight/SaintTree_CurrentPlayer.h"
#include "platform/data/Value.h"

namespace me::model::vo::fight {

struct SaintTreeModel {
    platform::data::Value currentPlayer;
    std::int64_t accumulate = 0;
    std::int64_t ts = 0;
    platform::data::Value arrCurrentArmyList = platform::data::Value::array();

    // None when the holder object is absent, null or an empty list.
    std::optional<SaintTree_CurrentPlayer> currentTreePlayer() const;
    // A holder record with a zone.
    bool hasHolder() const;

    // The record of the type key in the contest state; none when the state lacks it.
    static std::optional<SaintTreeModel> of(const platform::data::Value& state, const char* type);
    static SaintTreeModel from(const platform::data::Value& raw);
};

}  // namespace me::model::vo::fight
