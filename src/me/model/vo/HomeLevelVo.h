#pragma once
// One homeland level: the score from which it is reached, its gold bonus in percent and its stat
// bonus in percent (`properties`, JSON text of {a: attack, d: defence, h: hit points}).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct HomeLevelVo {
    std::string id, name, level, scores, goldOutput, properties;

    std::int32_t getScores() const;
    platform::data::Value GetProperties() const;
    std::int32_t GetGold() const;
    // 0 for an absent `properties` or key.
    std::int32_t GetAttack() const;
    std::int32_t GetDef() const;
    std::int32_t GetHp() const;

    static const platform::data::RecordFields<HomeLevelVo>& fields() {
        static const auto t = platform::data::RecordFields<HomeLevelVo>()
                                  .add("id", &HomeLevelVo::id)
                                  .add("name", &HomeLevelVo::name)
                                  .add("level", &HomeLevelVo::level)
                                  .add("scores", &HomeLevelVo::scores)
                                  .add("goldOutput", &HomeLevelVo::goldOutput)
                                  .add("properties", &HomeLevelVo::properties);
        return t;
    }
};

}  // namespace me::model::vo
