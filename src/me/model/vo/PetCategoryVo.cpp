/*
 * Supplies the column table of a category row and decodes its two JSON columns, cost and
 * properties, whenever they are asked for.
 */
#include "me/model/vo/PetCategoryVo.h"

#include "me/model/vo/ConfigText.h"

namespace me::model::vo {

const platform::data::RecordFields<PetCategoryVo>& PetCategoryVo::fields() {
    using R = PetCategoryVo;
    static const auto t = platform::data::RecordFields<R>()
                              .add("id", &R::id)
                              .add("name", &R::name)
                              .add("cost", &R::cost)
                              .add("properties", &R::properties);
    return t;
}

platform::data::Value PetCategoryVo::GetCost() const {
    // An empty column gives an empty object without going through the parser.
    return cost.empty() ? platform::data::Value::object() : ConfigText::object(cost, "PetCategoryVo");
}

// Shared by the four stat getters, each of which parses properties anew.
std::int32_t PetCategoryVo::percent(const char* key) const {
    if (properties.empty()) return 0;
    return ConfigText::intOf(ConfigText::object(properties, "PetCategoryVo"), key);
}

}  // namespace me::model::vo
