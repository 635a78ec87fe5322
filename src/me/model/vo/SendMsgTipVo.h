#pragma once
// One friend message of the mail box (a gift or a help request), built from the login reply's
// `message` object or composed by the player; every field is text, empty at first.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct SendMsgTipVo {
    std::string id, sendopenid, sendname, sendplat, messageid, plantimg, messagecontent, isaccepted, tag, ts;

    static const platform::data::RecordFields<SendMsgTipVo>& fields() {
        using R = SendMsgTipVo;
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("sendopenid", &R::sendopenid)
                                  .add("sendname", &R::sendname)
                                  .add("sendplat", &R::sendplat)
                                  .add("messageid", &R::messageid)
                                  .add("plantimg", &R::plantimg)
                                  .add("messagecontent", &R::messagecontent)
                                  .add("isaccepted", &R::isaccepted)
                                  .add("tag", &R::tag)
                                  .add("ts", &R::ts);
        return t;
    }
};

}  // namespace me::model::vo
