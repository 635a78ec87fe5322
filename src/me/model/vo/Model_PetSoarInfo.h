#pragma once
// A soaring phase row ("flydanInfo"), one per phase number: the level, price, soaring elixir and
// success rate (hundredths of a percent) of leaving the phase, its name and the bonus it adds.

#include <string>

#include "me/model/vo/ConfigText.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_PetSoarInfo {
    std::string id, propertyVal, level, costgold, feiValue, name, probability;

    platform::data::Value getProperty() const {
        return ConfigText::object(propertyVal, "flydanInfo.propertyVal");
    }
    platform::data::Value getfeiValue() const { return ConfigText::object(feiValue, "flydanInfo.feiValue"); }

    static const platform::data::RecordFields<Model_PetSoarInfo>& fields() {
        using R = Model_PetSoarInfo;
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("propertyVal", &R::propertyVal)
                                  .add("level", &R::level)
                                  .add("costgold", &R::costgold)
                                  .add("feiValue", &R::feiValue)
                                  .add("name", &R::name)
                                  .add("probability", &R::probability);
        return t;
    }
};

}  // namespace me::model::vo
