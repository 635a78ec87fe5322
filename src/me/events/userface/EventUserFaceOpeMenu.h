#pragma once
// The callback names of the building operation menu.

namespace me::events::userface {

struct EventUserFaceOpeMenu {
    static constexpr const char* cardClick = "cardClick";
};

}  // namespace me::events::userface
