#pragma once
// Names one server operation: the module code and the command code.

#include <cstdint>
#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"

namespace me::rpc {

struct RequestDescriptor {
    std::uint32_t ope = 0;
    std::uint32_t cmd = 0;
};

}  // namespace me::rpc

// A module writes its operations once, as a list macro of X(name, command code), and declares
// them with ME_RPC_DESCRIPTORS(module code, list): one constant per entry, and all() giving
// every entry with its name in the order written.
#define ME_RPC_DESCRIPTOR_MEMBER(name, cmd) static constexpr RequestDescriptor name{opeCode, cmd};
#define ME_RPC_DESCRIPTOR_ENTRY(name, cmd) {#name, name},
#define ME_RPC_DESCRIPTORS(ope, LIST)                                                   \
    static constexpr std::uint32_t opeCode = OpeCode::ope;                              \
    LIST(ME_RPC_DESCRIPTOR_MEMBER)                                                      \
    static const std::vector<std::pair<const char*, RequestDescriptor>>& all() {        \
        static const std::vector<std::pair<const char*, RequestDescriptor>> members = { \
            LIST(ME_RPC_DESCRIPTOR_ENTRY)};                                             \
        return members;                                                                 \
    }
