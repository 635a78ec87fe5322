/*
 * Pairs a plain record with a table tying column names to its members, and builds both picture
 * addresses from imgName.
 */
#pragma once
// A crop that a farm can grow ("farmplant" row).

#include <cstdint>
#include <string>

#include "URI.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo::map {

struct FarmPlant {
    // Amounts such as gold and food stay text here, so code that calculates with them must convert
    // them first.
    std::string tid, id, name, gold, exp, food, imgName;
    std::int32_t time = 0;
    std::string lv, version;

    std::string picUrl() const { return URI::plantPicUrl() + imgName + ".png"; }
    std::string upperPicUrl() const { return URI::plantPicUrl() + imgName + "_2.png"; }

    static const platform::data::RecordFields<FarmPlant>& fields() {
        using F = FarmPlant;
        // Built on the first call and shared by reference afterwards; a new member stays unknown
        // to the table until it is added here.
        static const auto t = platform::data::RecordFields<F>()
                                  .add("tid", &F::tid)
                                  .add("id", &F::id)
                                  .add("name", &F::name)
                                  .add("gold", &F::gold)
                                  .add("exp", &F::exp)
                                  .add("food", &F::food)
                                  .add("imgName", &F::imgName)
                                  .add("time", &F::time)
                                  .add("lv", &F::lv)
                                  .add("version", &F::version);
        return t;
    }
};

}  // namespace me::model::vo::map
