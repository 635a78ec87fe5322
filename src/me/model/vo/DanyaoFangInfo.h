#pragma once
// One elixir formula; `type` 1 to 4 names its list. The id is also the elixir's stone item id.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DanyaoFangInfo {
    std::string id;
    std::string name;
    std::string type;
    // The element letter the chooser filters by.
    std::string attribute;
    // JSON: material item id to the count one refine consumes.
    std::string material;
    // JSON with one key, "g" or "c": the price of one refine.
    std::string costgold;
    std::string costdurability;
    // Base chance in hundredths of a percent.
    std::string successrate;
    std::string experience;

    static const platform::data::RecordFields<DanyaoFangInfo>& fields() {
        static const auto t = platform::data::RecordFields<DanyaoFangInfo>()
                                  .add("id", &DanyaoFangInfo::id)
                                  .add("name", &DanyaoFangInfo::name)
                                  .add("type", &DanyaoFangInfo::type)
                                  .add("attribute", &DanyaoFangInfo::attribute)
                                  .add("material", &DanyaoFangInfo::material)
                                  .add("costgold", &DanyaoFangInfo::costgold)
                                  .add("costdurability", &DanyaoFangInfo::costdurability)
                                  .add("successrate", &DanyaoFangInfo::successrate)
                                  .add("experience", &DanyaoFangInfo::experience);
        return t;
    }
};

}  // namespace me::model::vo
