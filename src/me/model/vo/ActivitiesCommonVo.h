#pragma once
// One contest period, a row of table activeCommon, shared by the contests of several features.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct ActivitiesCommonVo {
    std::string id;
    std::string name;
    std::string type;
    std::int32_t startTs = 0;
    std::int32_t endTs = 0;
    std::string balaneceTs;  // settlement window: two second counts joined by "_"
    std::string rewardName;

    double balaneceTsStart() const;
    double balaneceTsEnd() const;

    static const platform::data::RecordFields<ActivitiesCommonVo>& fields();
    // The rows of one contest's type, ascending by start (equal starts keep table order).
    static std::vector<std::shared_ptr<ActivitiesCommonVo>> periodsOf(const platform::data::Value& table,
                                                                      const std::string& type);
};

}  // namespace me::model::vo
