/*
 * Carries an application as a plain record and binds each column name to its member in one table
 * that all records share.
 */
#pragma once
// One application to the player's guild; `dealedts` is 0 while it is open.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::guild {

struct ApplierGuild {
    std::string oid;
    std::string name;
    std::int32_t level = 0;
    std::int32_t petNum = 0;
    std::int32_t fightRank = 0;
    // A double holds whole numbers exactly up to 2^53, far beyond the int32 range of the fields
    // above.
    double ts = 0;
    double dealedts = 0;

    static const platform::data::RecordFields<ApplierGuild>& fields() {
        // Built on the first call; a member without an add here stays out of the mapping.
        static const auto t = platform::data::RecordFields<ApplierGuild>()
                                  .add("oid", &ApplierGuild::oid)
                                  .add("name", &ApplierGuild::name)
                                  .add("level", &ApplierGuild::level)
                                  .add("petNum", &ApplierGuild::petNum)
                                  .add("fightRank", &ApplierGuild::fightRank)
                                  .add("ts", &ApplierGuild::ts)
                                  .add("dealedts", &ApplierGuild::dealedts);
        return t;
    }
};

}  // namespace me::model::vo::guild
