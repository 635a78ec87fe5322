/*
 * Lists seven descriptors by name in a table made once. Five of them carry cmd_build_ codes,
 * danyao_jiaoguan a cmd_danyao_ one, and addUserExp the plain number 6126 from the header.
 */
#include "me/rpc/Mod_DanMedicine.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_DanMedicine::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"danyao_jiaoguan", danyao_jiaoguan},
        {"danyao_Lianzhi", danyao_Lianzhi},
        {"durabilityrepair", durabilityrepair},
        {"plantZuowu", plantZuowu},
        {"plantZuowuJiasu", plantZuowuJiasu},
        {"plantZuowuShouhuo", plantZuowuShouhuo},
        {"addUserExp", addUserExp},
    };
    return members;
}

}  // namespace me::rpc
