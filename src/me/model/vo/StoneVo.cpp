/*
 * Describes how a stone record maps onto the item's members and makes a reduced copy of an item.
 */
#include "me/model/vo/StoneVo.h"

namespace me::model::vo {

const platform::data::RecordFields<StoneVo>& StoneVo::fields() {
    static const auto t = [] {
        using S = StoneVo;
        platform::data::RecordFields<S> f;
        // The base class adds its own entries to the same table; the chain below lists just the
        // members StoneVo declares.
        addBaseFields(f);
        f.add("img_name", &S::img_name)
            .add("type", &S::type)
            .add("subtype", &S::subtype)
            .add("level", &S::level)
            .add("percent", &S::percent)
            .add("version", &S::version)
            .add("data1", &S::data1)
            .add("data2", &S::data2)
            .add("data3", &S::data3)
            .add("getPath", &S::getPath)
            .add("tag", &S::tag)
            .add("sell_price", &S::sell_price)
            .add("timeType", &S::timeType)
            .add("timeLiness", &S::timeLiness)
            .add("startTime", &S::startTime)
            .add("endTime", &S::endTime)
            .add("index", &S::index);
        return f;
    }();
    return t;
}

// Copies just the members listed here, so data2 and data3 are 0 in the result and texts such as
// version, tag and sell_price are empty. Use copy() where the whole item is needed.
std::shared_ptr<StoneVo> StoneVo::clone() const {
    auto s = std::make_shared<StoneVo>();
    s->id = id;
    s->img_name = img_name;
    s->name = name;
    s->level = level;
    s->type = type;
    s->subtype = subtype;
    s->percent = percent;
    s->data1 = data1;
    return s;
}

}  // namespace me::model::vo
