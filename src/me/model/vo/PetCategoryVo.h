#pragma once
// A category-promotion row ("CategoryPromoteJson"): the row of category c promotes from c to c + 1.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct PetCategoryVo {
    std::string id, name, cost, properties;

    // The percentages of properties ("a", "d", "h", "s"); 0 when absent.
    std::int32_t GetAttack() const { return percent("a"); }
    std::int32_t GetDef() const { return percent("d"); }
    std::int32_t GetHp() const { return percent("h"); }
    std::int32_t GetSpeed() const { return percent("s"); }
    // "g" or "c" to an amount.
    platform::data::Value GetCost() const;

    static const platform::data::RecordFields<PetCategoryVo>& fields();

  private:
    std::int32_t percent(const char* key) const;
};

}  // namespace me::model::vo
