#pragma once
// One-click planting's notification and its types; CmdFarmyijianzhongzhi_End is a notification of
// its own, sent after a planting the server accepted. The head info's one-key planting button
// sends CmdFarmyijianzhongzhi_show with no body.

namespace me::controller::command::constant {

struct ConstCmdFarmyijianzhongzhi {
    static constexpr const char* CmdFarmyijianzhongzhi = "CmdFarmyijianzhongzhi";
    static constexpr const char* CmdFarmyijianzhongzhi_show = "CmdFarmyijianzhongzhi_show";
    static constexpr const char* CmdFarmyijianzhongzhi_hide = "CmdFarmyijianzhongzhi_hide";
    static constexpr const char* CmdFarmyijianzhongzhi_BtnClick = "CmdFarmyijianzhongzhi_BtnClick";
    static constexpr const char* CmdFarmyijianzhongzhi_End = "CmdFarmyijianzhongzhi_End";
};

}  // namespace me::controller::command::constant
