/*
 * Keeps one base name and two suffixed names as shared compile-time strings.
 */
#pragma once
// The flower-platform reward pool's notification names.

namespace me::controller::command::constant {

struct ConstCmdBaihuataiReward {
    static constexpr const char* ConstBaihuataiReward = "ConstBaihuataiReward";
    static constexpr const char* ConstBaihuataiReward_show = "ConstBaihuataiReward_show";
    // Both the constant and its text end in hid, so a literal ending in hide does not match it.
    static constexpr const char* ConstBaihuataiReward_hid = "ConstBaihuataiReward_hid";
};

}  // namespace me::controller::command::constant
