#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_PAY(X)                                         \
    X(pay_buyGoods, CmdCode::cmd_pay_buygoods)                    \
    X(cmd_mpay_getFirstPayGift, CmdCode::cmd_pay_getfirstpaygift) \
    X(cmd_pay_getfvipnewergift, CmdCode::cmd_pay_getvipnewergift) \
    X(cmd_pay_getvipdaygift, CmdCode::cmd_pay_getvipdaygift)      \
    X(pay_getvipopengift, CmdCode::cmd_pay_getvipopengift)        \
    X(pay_confirmdelivery, CmdCode::cmd_pay_confirmdelivery)      \
    X(cmd_mpay_pay, CmdCode::cmd_mpya_pay)                        \
    X(cmd_mpay_getbalance, CmdCode::cmd_mpay_get_balance)

namespace me::rpc {

struct Mod_Pay {
    ME_RPC_DESCRIPTORS(ope_pay, ME_RPC_MOD_PAY)
};

}  // namespace me::rpc
