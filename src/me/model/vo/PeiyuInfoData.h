#pragma once
// One nurturing-master level, keyed by `leve`: its breeding bonus (`plus`, tenths of a percent), the
// experience that passes it and its icon.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PeiyuInfoData {
    std::string leve, plus, exp, ImgPath, subtype;

    static const platform::data::RecordFields<PeiyuInfoData>& fields() {
        static const auto t = platform::data::RecordFields<PeiyuInfoData>()
                                  .add("leve", &PeiyuInfoData::leve)
                                  .add("plus", &PeiyuInfoData::plus)
                                  .add("exp", &PeiyuInfoData::exp)
                                  .add("ImgPath", &PeiyuInfoData::ImgPath)
                                  .add("subtype", &PeiyuInfoData::subtype);
        return t;
    }
};

}  // namespace me::model::vo
