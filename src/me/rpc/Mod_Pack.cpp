/*
 * Holds the pack module's table of names and descriptors, created on first use and shared by
 * reference afterwards.
 */
#include "me/rpc/Mod_Pack.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Pack::all() {
    // The strings repeat the member names letter for letter, and case counts in a search:
    // uesr_store_Zhongzhi has a capital Z, uesr_store_peiyu has none.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"uesr_store_danjing", uesr_store_danjing},
        {"store_put", store_put},
        {"zumbra_store_sell", zumbra_store_sell},
        {"zumbra_store_sellfromstore", zumbra_store_sellfromstore},
        {"zumbra_store_use", zumbra_store_use},
        {"time_store_refresh", time_store_refresh},
        {"zumbra_store_use_adultpet", zumbra_store_use_adultpet},
        {"uesr_store_peiyu", uesr_store_peiyu},
        {"uesr_store_Zhongzhi", uesr_store_Zhongzhi},
        {"store_clearOverTimeStone", store_clearOverTimeStone},
    };
    return members;
}

}  // namespace me::rpc
