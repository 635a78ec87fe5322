/*
 * Converts the text columns of a homeland level to numbers on demand, with the three stat getters
 * all going through GetProperties.
 */
#include "me/model/vo/HomeLevelVo.h"

#include "me/model/vo/ConfigText.h"

namespace me::model::vo {

std::int32_t HomeLevelVo::getScores() const {
    return ConfigText::toInt(scores);
}

platform::data::Value HomeLevelVo::GetProperties() const {
    return properties.empty() ? platform::data::Value::object()
                              : ConfigText::object(properties, "HomeLevelVo");
}

std::int32_t HomeLevelVo::GetGold() const {
    return ConfigText::toInt(goldOutput);
}

// The JSON is parsed again on each call, here and in the two getters below.
std::int32_t HomeLevelVo::GetAttack() const {
    return ConfigText::intOf(GetProperties(), "a");
}

std::int32_t HomeLevelVo::GetDef() const {
    return ConfigText::intOf(GetProperties(), "d");
}

std::int32_t HomeLevelVo::GetHp() const {
    return ConfigText::intOf(GetProperties(), "h");
}

}  // namespace me::model::vo
