#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_DANMEDICINE(X)                                     \
    X(danyao_jiaoguan, CmdCode::cmd_danyao_jiaoguan)                  \
    X(danyao_Lianzhi, CmdCode::cmd_build_liandanlu)                   \
    X(durabilityrepair, CmdCode::cmd_build_durabilityrepair)          \
    X(plantZuowu, CmdCode::cmd_build_plantZuowu)                      \
    X(plantZuowuJiasu, CmdCode::cmd_build_plantZuowuJiasu)            \
    X(plantZuowuShouhuo, CmdCode::cmd_build_plantZuowuShouhuo)        \
    /* not in the code table: our choice, next to the elixir calls */ \
    X(addUserExp, 6126)

namespace me::rpc {

struct Mod_DanMedicine {
    ME_RPC_DESCRIPTORS(ope_danmedicine, ME_RPC_MOD_DANMEDICINE)
};

}  // namespace me::rpc
