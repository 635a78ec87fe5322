#include "me/model/vo/AchievementVo.h"

#include "me/model/vo/ConfigText.h"

namespace me::model::vo {

std::int32_t AchievementVo::getLvlByValue(double v) const {
    const auto thresholds = ConfigText::split(contentss);
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (ConfigText::toInt(thresholds[i]) > v) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(thresholds.size());
}

std::string AchievementVo::rewardOfLevel(std::int32_t k) const {
    const auto levels = ConfigText::object(content, "me.model.vo::AchievementVo");
    const auto& entry = levels[std::to_string(k)];
    return entry.isObject() ? entry["itemid"].toString() : std::string();
}

const platform::data::RecordFields<AchievementVo>& AchievementVo::fields() {
    static const auto t = platform::data::RecordFields<AchievementVo>()
                              .add("id", &AchievementVo::id)
                              .add("name", &AchievementVo::name)
                              .add("tag", &AchievementVo::tag)
                              .add("content", &AchievementVo::content)
                              .add("contentss", &AchievementVo::contentss);
    return t;
}

}  // namespace me::model::vo
