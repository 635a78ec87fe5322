#pragma once
// The awakening success tip's callback name: any tap on the tip.

namespace me::events::map {

struct EventPetAwakeSuccess {
    static constexpr const char* closeBtn = "closeBtn";
};

}  // namespace me::events::map
