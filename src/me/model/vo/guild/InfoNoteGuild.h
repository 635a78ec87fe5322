/*
 * A plain record whose fields() table ties its three members to keys of the same names.
 */
#pragma once
// One note of the guild message board.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::guild {

struct InfoNoteGuild {
    std::string name;
    std::string content;
    double ts = 0;

    static const platform::data::RecordFields<InfoNoteGuild>& fields() {
        // Built at the first call and shared by later ones, so the returned reference stays valid
        // while the program runs.
        static const auto t = platform::data::RecordFields<InfoNoteGuild>()
                                  .add("name", &InfoNoteGuild::name)
                                  .add("content", &InfoNoteGuild::content)
                                  .add("ts", &InfoNoteGuild::ts);
        return t;
    }
};

}  // namespace me::model::vo::guild
