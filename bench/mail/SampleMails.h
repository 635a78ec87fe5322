#pragma once
// A 6620 reply's mail queue of n system mails of one kind, ids out of order as a server's object
// keys come.

#include <string>

#include "platform/data/Value.h"

namespace mailbench {

inline platform::data::Value mailQueue(int n, const char* type, const char* tag, const char* content) {
    platform::data::Value q = platform::data::Value::object();
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string((i * 7919) % n + 1);
        q[id] = platform::data::Value::object({{"fromoid", "system"},
                                               {"name", "系统"},
                                               {"type", type},
                                               {"title", "奖励"},
                                               {"content", content},
                                               {"tag", tag},
                                               {"num", "0"},
                                               {"ts", std::to_string(1700000000 + i)}});
    }
    return q;
}

}  // namespace mailbench
