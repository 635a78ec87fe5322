#pragma once
// Allowed-character sets for text inputs (the restrict syntax).

namespace fw::utils::kvb {

struct CommonReg {
    // Every character but the blank and the ideographic blank.
    static constexpr const char* NON_SPACE_REG = "^ \u3000";
};

}  // namespace fw::utils::kvb
