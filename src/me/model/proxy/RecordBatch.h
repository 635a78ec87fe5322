#pragma once
// Records of one table made in one block instead of a block each: every record holds the block,
// which goes when the last record of the table does.

#include <cstddef>
#include <memory>
#include <vector>

namespace me::model::proxy {

template <class R>
std::vector<std::shared_ptr<R>> recordBatch(std::size_t count) {
    std::vector<std::shared_ptr<R>> out;
    if (count == 0) return out;
    out.reserve(count);
    const std::shared_ptr<R[]> block = std::make_shared<R[]>(count);
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(block, &block[i]);
    return out;
}

}  // namespace me::model::proxy
