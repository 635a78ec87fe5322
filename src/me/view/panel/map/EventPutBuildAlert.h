#pragma once
// The place-building dialog's reports to its callback.

namespace me::view::panel::map {

struct EventPutBuildAlert {
    static constexpr const char* ok_click = "putBuild_ok_click";
    static constexpr const char* cancel_click = "putBuild_cancel_click";
    static constexpr const char* showBuildDrag = "showBuildDrag";
    static constexpr const char* closeBuildDrag = "closeBuildDrag";
};

}  // namespace me::view::panel::map
