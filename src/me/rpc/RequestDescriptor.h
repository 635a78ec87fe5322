#pragma once
// Names one server operation: the module code and the command code.

#include <cstdint>

namespace me::rpc {

struct RequestDescriptor {
    std::uint32_t ope = 0;
    std::uint32_t cmd = 0;
};

}  // namespace me::rpc
