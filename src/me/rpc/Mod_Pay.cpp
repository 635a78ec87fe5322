/*
 * Gives the pay module's descriptors as a fixed list, filled at the first call of all().
 */
#include "me/rpc/Mod_Pay.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Pay::all() {
    // Names that begin with cmd_, such as cmd_mpay_pay, are full descriptors too: they hold module
    // code 17 beside the command code.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"pay_buyGoods", pay_buyGoods},
        {"cmd_mpay_getFirstPayGift", cmd_mpay_getFirstPayGift},
        {"cmd_pay_getfvipnewergift", cmd_pay_getfvipnewergift},
        {"cmd_pay_getvipdaygift", cmd_pay_getvipdaygift},
        {"pay_getvipopengift", pay_getvipopengift},
        {"pay_confirmdelivery", pay_confirmdelivery},
        {"cmd_mpay_pay", cmd_mpay_pay},
        {"cmd_mpay_getbalance", cmd_mpay_getbalance},
    };
    return members;
}

}  // namespace me::rpc
