#include "me/model/vo/MailQueue.h"

#include "fw/utils/JSONUtil.h"

namespace me::model::vo {

std::vector<EmailInfoVo> MailQueue::read(const platform::data::Value& reply) {
    std::vector<EmailInfoVo> mails;
    const platform::data::Value& queue = reply["mailQueue"];
    if (!queue.isObject()) return mails;
    const auto& entries = queue.asObject().members();
    mails.reserve(entries.size());
    fw::utils::JSONUtil::RowReader<EmailInfoVo> reader;
    for (const auto& [key, entry] : entries) {
        if (entry.isNil()) continue;  // an entry of nothing is no mail
        EmailInfoVo& mail = mails.emplace_back();
        reader.fill(entry, mail);
        // A copy, not the decoder's name: a long one would keep the reply's arena alive.
        mail.id = platform::data::ValueKey(key.view());
    }
    return mails;
}

}  // namespace me::model::vo
