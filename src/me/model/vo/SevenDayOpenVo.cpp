/*
 * Fills a goal kind from one table row, accepting its rewards either as JSON text or as an already
 * decoded list.
 */
#include "me/model/vo/SevenDayOpenVo.h"

#include <algorithm>

#include "fw/utils/JSONUtil.h"
#include "me/model/vo/ConfigText.h"

namespace me::model::vo {

void SevenDayOpenVo::setInfoData(const platform::data::Value& row) {
    id = row["id"].toString();
    description = row["description"].isString() ? row["description"].asString() : std::string();
    const platform::data::Value& text = row["rewards"];
    const platform::data::Value list =
        text.isString() ? ConfigText::list(text.asString(), "me.model.vo::SevenDayOpenVo") : text;
    rewards = list.isArray() ? fw::utils::JSONUtil::toArray<SevenDayData>(list) : std::vector<SevenDayData>{};
    // Ids compare as strings, so "10" comes before "2"; rows with equal ids keep their list order.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const SevenDayData& a, const SevenDayData& b) { return a.id < b.id; });
}

}  // namespace me::model::vo
