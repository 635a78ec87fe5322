#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Mini {
    static constexpr RequestDescriptor mini_smashgoldegg{OpeCode::ope_mini, CmdCode::cmd_mini_smashgoldegg};
    static constexpr RequestDescriptor mini_maingoldegg{OpeCode::ope_mini, CmdCode::cmd_mini_maingoldegg};
    static constexpr RequestDescriptor mini_getgoldeggreward{OpeCode::ope_mini,
                                                             CmdCode::cmd_mini_getgoldeggreward};
    static constexpr RequestDescriptor mini_getlastrank{OpeCode::ope_mini, CmdCode::cmd_mini_getlastrank};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
