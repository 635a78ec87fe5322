/*
 * Turns the command code list macro into a table of names and codes.
 */
#include "me/rpc/CmdCode.h"

namespace me::rpc {

const std::vector<std::pair<const char*, CmdCode::Code>>& CmdCode::all() {
    static const std::vector<std::pair<const char*, Code>> codes = {ME_RPC_CMD_CODES(ME_RPC_CODE_ENTRY)};
    return codes;
}

}  // namespace me::rpc
