/*
 * Stores one cultivation node row entirely as text and maps its columns by name; turning a value
 * into a number is left to the code that uses it.
 */
#pragma once
// A cultivation node row ("danyaoInfo"), one per node number.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_PetNodeInfo {
    // spiritValue and spiritVal are two separate columns despite the near-equal names; each fills
    // its own member.
    std::string id, propertyVal, breakValue, costgold, level, probability, spiritValue, spiritVal;

    static const platform::data::RecordFields<Model_PetNodeInfo>& fields() {
        using R = Model_PetNodeInfo;
        // The quoted names are the lookup keys, so renaming a member must leave its string
        // unchanged.
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("propertyVal", &R::propertyVal)
                                  .add("breakValue", &R::breakValue)
                                  .add("costgold", &R::costgold)
                                  .add("level", &R::level)
                                  .add("probability", &R::probability)
                                  .add("spiritValue", &R::spiritValue)
                                  .add("spiritVal", &R::spiritVal);
        return t;
    }
};

}  // namespace me::model::vo
