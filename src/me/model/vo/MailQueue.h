#pragma once
// The mail list of a mail-queue reply (6620): one record per member of its `mailQueue`, in the
// reply's order, its `id` the member's name. A reply of a hundred thousand mails is read in one
// walk of the members, each name shared with its record rather than looked up again.

#include <vector>

#include "me/model/vo/EmailInfoVo.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct MailQueue {
    // Nothing for a reply without a `mailQueue` object.
    static std::vector<EmailInfoVo> read(const platform::data::Value& reply);
};

}  // namespace me::model::vo
