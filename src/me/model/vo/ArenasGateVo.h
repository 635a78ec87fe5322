#pragma once
// One gate of the arena campaign; `reward` and `dragons` are JSON texts.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ArenasGateVo {
    std::string id;
    std::string name;
    std::string reward;
    std::string dragons;
    std::string img;
    std::string description;
    std::string tag1;
    std::string tag2;
    // The star total needed to enter the gate while it is the frontier.
    std::string unlockstar;

    static const platform::data::RecordFields<ArenasGateVo>& fields() {
        static const auto t = platform::data::RecordFields<ArenasGateVo>()
                                  .add("id", &ArenasGateVo::id)
                                  .add("name", &ArenasGateVo::name)
                                  .add("reward", &ArenasGateVo::reward)
                                  .add("dragons", &ArenasGateVo::dragons)
                                  .add("img", &ArenasGateVo::img)
                                  .add("description", &ArenasGateVo::description)
                                  .add("tag1", &ArenasGateVo::tag1)
                                  .add("tag2", &ArenasGateVo::tag2)
                                  .add("unlockstar", &ArenasGateVo::unlockstar);
        return t;
    }
};

}  // namespace me::model::vo
