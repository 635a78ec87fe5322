/*
 * Expands the result code list into a table, built on the first call.
 */
#include "me/rpc/ErrCode.h"

namespace me::rpc {

const std::vector<std::pair<const char*, ErrCode::Code>>& ErrCode::all() {
    static const std::vector<std::pair<const char*, Code>> codes = {ME_RPC_ERR_CODES(ME_RPC_CODE_ENTRY)};
    return codes;
}

}  // namespace me::rpc
