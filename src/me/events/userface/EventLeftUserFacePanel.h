#pragma once
// The callback names of the left face; each value equals its name.

namespace me::events::userface {

struct EventLeftUserFacePanel {
    static constexpr const char* taskBtn = "taskBtn";
    static constexpr const char* email_btn = "email_btn";
    static constexpr const char* activity_btn = "activity_btn";
    static constexpr const char* achieve_Btn = "achieve_Btn";
};

}  // namespace me::events::userface
