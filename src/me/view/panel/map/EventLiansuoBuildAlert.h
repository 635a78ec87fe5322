#pragma once
// The chain dialog's reports to its callback (show_liansuo is never reported).

namespace me::view::panel::map {

struct EventLiansuoBuildAlert {
    static constexpr const char* liansuo_ok_click = "liansuo_ok_click";
    static constexpr const char* liansuo_cancel_click = "liansuo_cancel_click";
    static constexpr const char* show_liansuo = "show_liansuo";
    static constexpr const char* close_liansuo = "close_liansuo";
};

}  // namespace me::view::panel::map
