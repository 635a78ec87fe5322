#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Auction {
    static constexpr RequestDescriptor playerauction_main{OpeCode::ope_auction,
                                                          CmdCode::cmd_playerauction_main};
    static constexpr RequestDescriptor playerauction_senditem{OpeCode::ope_auction,
                                                              CmdCode::cmd_playerauction_senditem};
    static constexpr RequestDescriptor playerauction_biditem{OpeCode::ope_auction,
                                                             CmdCode::cmd_playerauction_biditem};
    static constexpr RequestDescriptor officialauction_main{OpeCode::ope_auction,
                                                            CmdCode::cmd_officialauction_main};
    static constexpr RequestDescriptor officialauction_biditem{OpeCode::ope_auction,
                                                               CmdCode::cmd_officialauction_biditem};
    static constexpr RequestDescriptor playerauction_bidrecord{OpeCode::ope_auction,
                                                               CmdCode::cmd_playerauction_bidrecord};
    static constexpr RequestDescriptor playerauction_selfauction{OpeCode::ope_auction,
                                                                 CmdCode::cmd_playerauction_selfauction};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
