#pragma once
// The body of the message board's notifications: the board's notes, newest first.

#include <memory>
#include <vector>

#include "me/model/vo/guild/InfoNoteGuild.h"

namespace me::model::vo::guild {

struct NoteBoardVo {
    std::vector<std::shared_ptr<InfoNoteGuild>> notes;
};

}  // namespace me::model::vo::guild
