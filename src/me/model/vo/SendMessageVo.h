/*
 * Holds one message row as plain text and describes, through fields(), which record name belongs
 * to which member.
 */
#pragma once
// One gift message a player can send.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct SendMessageVo {
    std::string id;
    std::string name;
    std::string content;
    std::string img;
    // Text like the other members, so code that tests it has to compare strings; a std::string
    // does not convert to bool.
    std::string isreturn;
    std::string accept;
    std::string gameitemid;
    std::string tag;
    std::string version;
    std::string desc;

    // The table is built on the first call and the same object is returned by reference ever
    // after. A new member needs its own add() line here, otherwise the table does not know it.
    static const platform::data::RecordFields<SendMessageVo>& fields() {
        static const auto t = platform::data::RecordFields<SendMessageVo>()
                                  .add("id", &SendMessageVo::id)
                                  .add("name", &SendMessageVo::name)
                                  .add("content", &SendMessageVo::content)
                                  .add("img", &SendMessageVo::img)
                                  .add("isreturn", &SendMessageVo::isreturn)
                                  .add("accept", &SendMessageVo::accept)
                                  .add("gameitemid", &SendMessageVo::gameitemid)
                                  .add("tag", &SendMessageVo::tag)
                                  .add("version", &SendMessageVo::version)
                                  .add("desc", &SendMessageVo::desc);
        return t;
    }
};

}  // namespace me::model::vo
