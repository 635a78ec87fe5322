#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Pay {
    static constexpr RequestDescriptor pay_buyGoods{OpeCode::ope_pay, CmdCode::cmd_pay_buygoods};
    static constexpr RequestDescriptor cmd_mpay_getFirstPayGift{OpeCode::ope_pay,
                                                                CmdCode::cmd_pay_getfirstpaygift};
    static constexpr RequestDescriptor cmd_pay_getfvipnewergift{OpeCode::ope_pay,
                                                                CmdCode::cmd_pay_getvipnewergift};
    static constexpr RequestDescriptor cmd_pay_getvipdaygift{OpeCode::ope_pay,
                                                             CmdCode::cmd_pay_getvipdaygift};
    static constexpr RequestDescriptor pay_getvipopengift{OpeCode::ope_pay, CmdCode::cmd_pay_getvipopengift};
    static constexpr RequestDescriptor pay_confirmdelivery{OpeCode::ope_pay,
                                                           CmdCode::cmd_pay_confirmdelivery};
    static constexpr RequestDescriptor cmd_mpay_pay{OpeCode::ope_pay, CmdCode::cmd_mpya_pay};
    static constexpr RequestDescriptor cmd_mpay_getbalance{OpeCode::ope_pay, CmdCode::cmd_mpay_get_balance};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
