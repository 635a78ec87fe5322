/*
 * Binds the fragment's record names to its members, on top of those of its base, and makes a
 * reduced copy.
 */
#include "me/model/vo/SegmentVo.h"

namespace me::model::vo {

const platform::data::RecordFields<SegmentVo>& SegmentVo::fields() {
    static const auto t = [] {
        using S = SegmentVo;
        platform::data::RecordFields<S> f;
        addBaseFields(f);
        f.add("dragonid", &S::dragonid)
            .add("rebirthcount", &S::rebirthcount)
            .add("icon", &S::icon)
            .add("tag", &S::tag)
            .add("sell_price", &S::sell_price)
            .add("description", &S::description);
        return f;
    }();
    return t;
}

// Copies just the members listed here: sell_price and description stay empty in the result,
// whereas copy() uses the copy constructor and keeps them.
std::shared_ptr<SegmentVo> SegmentVo::clone() const {
    auto s = std::make_shared<SegmentVo>();
    s->id = id;
    s->icon = icon;
    s->name = name;
    s->dragonid = dragonid;
    s->rebirthcount = rebirthcount;
    s->tag = tag;
    return s;
}

}  // namespace me::model::vo
