#pragma once
// One guild, as the guild-information, list, search, recommendation and ranking calls send it.
// Only the declared keys are kept; `isApplying` is the client's own mark.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

struct GuildModel {
    std::int32_t guildId = 0;
    std::string name;
    std::int32_t level = 0;
    double experience = 0;
    double gold = 0;
    double frozonegold = 0;
    platform::data::Value applylist;
    std::string chairman_id;
    platform::data::Value members;
    platform::data::Value journal;
    platform::data::Value message_board;
    platform::data::Value tree;
    std::string declare;
    std::string chairman_name;
    std::int32_t membercount = 0;
    std::string createts;
    platform::data::Value groupopenid;  // none while no chat group is bound
    platform::data::Value groupname;
    bool recommended = false;
    std::int32_t enableQuickIn = 0;
    platform::data::Value guildZhanshen;
    platform::data::Value guildFightHistory;
    bool isApplying = false;
    platform::data::Value viceChairManArr = platform::data::Value::array();

    // The war gods, strongest first by `power` as a number.
    std::vector<platform::data::Value> guildPowerArr() const;
    bool IsEnbaleQuickIn() const { return enableQuickIn == 1; }
    bool haveGuildGroup() const { return !groupopenid.isNil(); }
    // The vice chairmen's openids as texts.
    std::vector<std::string> viceChairmen() const;

    static const platform::data::RecordFields<GuildModel>& fields();
};

}  // namespace me::model::vo::guild
