/*
 * Turns a journal entry into its display text. content() maps the entry's type to a message id,
 * asks MessageProxy for that message and has fill() put the entry's values into its placeholders.
 * The text is looked up at each call and not kept in the entry.
 */
#include "me/model/vo/guild/InfoLogGuild.h"

#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/guild/LogTypeGuild.h"

namespace me::model::vo::guild {

using me::model::proxy::RemainderIdConst;
using platform::data::Value;

const char* InfoLogGuild::messageIdOf(std::int32_t type) {
    switch (type) {
        case LogTypeGuild::ChangeChairman:
            return RemainderIdConst::ChangeChairmanLogGuild;
        case LogTypeGuild::Donate:
            return RemainderIdConst::DonateLogGuild;
        case LogTypeGuild::Join:
            return RemainderIdConst::JoinLogGuild;
        case LogTypeGuild::Lottery:
            return RemainderIdConst::LotteryLogGuild;
        case LogTypeGuild::Quit:
            return RemainderIdConst::QuitLogGuild;
        case LogTypeGuild::FightRight:
            return RemainderIdConst::FightRightGuild;
        case LogTypeGuild::FightSuc:
            return RemainderIdConst::FightSucGuild;
        case LogTypeGuild::RmdGuild:
            return RemainderIdConst::RmdGuild;
        case LogTypeGuild::RmdGuildOutDate:
            return RemainderIdConst::RmdOutDateGuild;
        case LogTypeGuild::CollectTree:
            return RemainderIdConst::CollectTreeGuild;
        default:
            // content() relies on this empty id to stop before the message lookup, so a new kind
            // needs its own case above.
            return "";
    }
}

std::string InfoLogGuild::fill(const std::string& text, const Value& values) {
    const std::size_t count = values.isArray() ? values.size() : 0;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // j ends up just past the piece that starts at i: one byte, or a '$' with all the digits
        // after it. "$12" therefore means value 12, not value 1 followed by a 2.
        std::size_t j = i + 1;
        if (text[i] == '$')
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
        // A bare '$' and one with more than five digits are copied as text; the limit also keeps
        // std::stoul from overflowing.
        if (text[i] != '$' || j == i + 1 || j - i > 6) {
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        const std::size_t n = std::stoul(text.substr(i + 1, j - i - 1));
        // Placeholders count from 1, so "$0" stays as written. "$1: $2" with the values "A" and 50
        // gives "A: 50".
        if (n >= 1 && n <= count) {
            const Value& v = values[n - 1];
            out += v.isNil() ? std::string("null") : v.toString();
        } else {
            out.append(text, i, j - i);
        }
        i = j;
    }
    return out;
}

std::string InfoLogGuild::content() const {
    const std::string id = messageIdOf(type);
    if (id.empty()) return "";
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    // A message the proxy does not have gives an empty text.
    return msg ? fill(msg->content, datas) : std::string();
}

}  // namespace me::model::vo::guild
