#pragma once
// The callback names of the seven-day carnival window.

namespace me::events::huodong {

struct EventSevenDay {
    static constexpr const char* close_btn = "btnClose";
    static constexpr const char* qiangou_btn = "qiangou_btn";
    static constexpr const char* logonGet_btn = "logonGet_btn";
    static constexpr const char* leijiGet_btnClick = "leijiGet_btnClick";
    static constexpr const char* otherGet_btnClick = "otherGet_btnClick";
};

}  // namespace me::events::huodong
