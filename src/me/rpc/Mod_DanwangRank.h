#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_DanwangRank {
    static constexpr RequestDescriptor active_danwangrank{OpeCode::ope_danwangrank,
                                                          CmdCode::cmd_active_danwangrank};
    static constexpr RequestDescriptor active_danwangranklast{OpeCode::ope_danwangrank,
                                                              CmdCode::cmd_active_danwangranklast};
    static constexpr RequestDescriptor active_danwangrankevery{OpeCode::ope_danwangrank,
                                                               CmdCode::cmd_active_danwangrankevery};
    static constexpr RequestDescriptor active_danwangworship{OpeCode::ope_danwangrank,
                                                             CmdCode::cmd_active_danwangworship};
    static constexpr RequestDescriptor active_userDanWangScore{OpeCode::ope_danwangrank,
                                                               CmdCode::cmd_active_userDanWangScore};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
