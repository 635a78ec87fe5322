/*
 * Keeps the one shared instance and finds a cell's neighbours by counting cells from 1.
 */
#include "me/module/fight/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace me::module::fight {

MathUtils& MathUtils::instance() {
    static MathUtils m;
    return m;
}

std::vector<std::int32_t> MathUtils::getSurroundNumByRC(std::int32_t index, std::int32_t rows,
                                                        std::int32_t cols, bool isArr) {
    std::vector<std::int32_t> out;
    if (rows <= 0 || cols <= 0) return out;
    const std::int32_t n = isArr ? index + 1 : index, last = rows * cols;
    const bool firstCol = (n - 1) % cols == 0, lastCol = n % cols == 0;
    // 0 stands for a neighbour across a side edge and fails the range check below: index 2 in 3 ×
    // 3 gives n = 3, candidates 0, 2, 0, 6, result 1, 5.
    const std::int32_t candidates[] = {n - cols, firstCol ? 0 : n - 1, lastCol ? 0 : n + 1, n + cols};
    for (std::int32_t c : candidates)
        if (c >= 1 && c <= last) out.push_back(isArr ? c - 1 : c);
    return out;
}

}  // namespace me::module::fight
