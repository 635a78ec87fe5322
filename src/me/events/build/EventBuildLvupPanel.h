#pragma once
// The callback names of the level-up panel.

namespace me::events::build {

struct EventBuildLvupPanel {
    static constexpr const char* lvup_btn = "lvup_btn";
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::build
