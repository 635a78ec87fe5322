#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_SEGMENT(X) X(segment_Rebirth, CmdCode::cmd_segment_rebirth)

namespace me::rpc {

struct Mod_Segment {
    ME_RPC_DESCRIPTORS(ope_segment, ME_RPC_MOD_SEGMENT)
};

}  // namespace me::rpc
