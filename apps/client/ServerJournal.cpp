#include "ServerJournal.h"

#include <fstream>
#include <string>

#include "platform/data/Json.h"
#include "platform/data/Value.h"

namespace client {

using platform::data::Json;
using platform::data::Value;

ServerJournal::News ServerJournal::read() {
    News news;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return news;
    in.seekg(offset_);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // no line break yet: the server is still writing it
        offset_ = in.tellg();
        Value call;
        try {
            call = Json::parse(line);
        } catch (const std::exception&) {
            if (!news.fault) news.fault = "the server's journal has a line that is no JSON: " + line;
            continue;
        }
        const Value& c = call;
        const int cmd = static_cast<int>(c["cmd"].toInt());
        const bool lost = c["lost"].isBool() && c["lost"].asBool();
        if (c["applied"].isBool() && c["applied"].asBool() && c["err"].toInt() == 0) ++news.accepted;
        const std::string account = c["account"].isString() ? c["account"].asString() : "";
        const std::string msgid = c["msgid"].isString() ? c["msgid"].asString() : "";
        // Before a login calls carry no msgid.
        if (account.empty() || msgid.empty()) continue;
        const auto [at, fresh] = seen_.try_emplace({account, msgid}, cmd, lost);
        if (fresh) continue;
        // Lines come in the order of the answers: a held original may follow its resend.
        if (!at->second.second && !lost && !news.fault)
            news.fault = "msgid " + msgid + " of " + account + " was sent again (command " +
                         std::to_string(cmd) + ", first with " + std::to_string(at->second.first) +
                         ") though its reply came";
        at->second.second = lost;
    }
    return news;
}

}  // namespace client
