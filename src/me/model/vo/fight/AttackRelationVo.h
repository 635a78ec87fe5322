#pragma once
// One element relation of "attackrelation": the damage multiplier of an attacking element
// (a skill's attribute, "-" for none) on a defending one (a pet's first element).

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::fight {

class AttackRelationVo {
  public:
    std::string effect, tag1, tag2;

    static const platform::data::RecordFields<AttackRelationVo>& fields() {
        using A = AttackRelationVo;
        static const auto t = platform::data::RecordFields<A>()
                                  .add("effect", &A::effect)
                                  .add("tag1", &A::tag1)
                                  .add("tag2", &A::tag2);
        return t;
    }
};

}  // namespace me::model::vo::fight
