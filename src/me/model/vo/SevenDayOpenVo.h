#pragma once
// One goal kind of the seven-day carnival, a row of table sevendays, with its reward rows.

#include <string>
#include <vector>

#include "me/model/vo/SevenDayData.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct SevenDayOpenVo {
    std::string id;
    std::string description;
    std::vector<SevenDayData> rewards;  // ascending by id as text

    // Copies id and description and reads the JSON text of `rewards`; text that is no list gives
    // no rewards.
    void setInfoData(const platform::data::Value& row);
};

}  // namespace me::model::vo
