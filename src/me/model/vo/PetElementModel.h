#pragma once
// The qi a pet holds per element, as the server's vigourValue object sends it.

#include <cstdint>

#include "fw/utils/JSONUtil.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct PetElementModel {
    std::int32_t e = 0, f = 0, w = 0, p = 0, m = 0, d = 0, l = 0, c = 0, i = 0, r = 0, h = 0;

    // Every element of the server's object; a missing or odd one reads 0.
    static platform::data::Value normalised(const platform::data::Value& raw) {
        auto models =
            fw::utils::JSONUtil::toArray<PetElementModel>(raw.isObject() ? raw : platform::data::Value());
        return fields().toValue(models.empty() ? PetElementModel() : models.front());
    }

    // Every element at 0: the energy of a pet after inheritance.
    static platform::data::Value resetData() { return fields().toValue(PetElementModel()); }

    static const platform::data::RecordFields<PetElementModel>& fields() {
        using M = PetElementModel;
        static const auto t = platform::data::RecordFields<M>()
                                  .add("e", &M::e)
                                  .add("f", &M::f)
                                  .add("w", &M::w)
                                  .add("p", &M::p)
                                  .add("m", &M::m)
                                  .add("d", &M::d)
                                  .add("l", &M::l)
                                  .add("c", &M::c)
                                  .add("i", &M::i)
                                  .add("r", &M::r)
                                  .add("h", &M::h);
        return t;
    }
};

}  // namespace me::model::vo
