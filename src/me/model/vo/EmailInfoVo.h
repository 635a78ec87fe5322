#pragma once
// One mail of the player's mail box; a new record copies only these keys from a mail entry.
// A mail box may hold a hundred thousand: each text is a shared one, inside the record up to 14
// bytes, else in one block of its own size that every copy of the record shares (a copy is 13
// counted references, never a copy of the texts).

#include "platform/data/RecordFields.h"
#include "platform/data/RecordList.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct EmailInfoVo {
    platform::data::ValueKey id, fromoid, name, pf, img, type, title, content, tag, num, startts, endts, ts;

    static const platform::data::RecordFields<EmailInfoVo>& fields() {
        static const auto t = platform::data::RecordFields<EmailInfoVo>()
                                  .add("id", &EmailInfoVo::id)
                                  .add("fromoid", &EmailInfoVo::fromoid)
                                  .add("name", &EmailInfoVo::name)
                                  .add("pf", &EmailInfoVo::pf)
                                  .add("img", &EmailInfoVo::img)
                                  .add("type", &EmailInfoVo::type)
                                  .add("title", &EmailInfoVo::title)
                                  .add("content", &EmailInfoVo::content)
                                  .add("tag", &EmailInfoVo::tag)
                                  .add("num", &EmailInfoVo::num)
                                  .add("startts", &EmailInfoVo::startts)
                                  .add("endts", &EmailInfoVo::endts)
                                  .add("ts", &EmailInfoVo::ts);
        return t;
    }
};

// A mail box's list, newest first: a take of the top row's mail moves no other mail.
using EmailInfoList = platform::data::RecordList<EmailInfoVo>;

}  // namespace me::model::vo
