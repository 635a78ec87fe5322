#include "me/model/vo/ZumbraManualModel.h"

#include "fw/utils/JSONUtil.h"

namespace me::model::vo {

using platform::data::FieldType;
using platform::data::Value;

const platform::data::RecordFields<ZumbraManualModel>& ZumbraManualModel::fields() {
    using M = ZumbraManualModel;
    static const auto t = platform::data::RecordFields<M>()
                              .add("exp", &M::exp)
                              .add("zumbraDic", &M::zumbraDic, FieldType::Object)
                              .add("zumbraStarDic", &M::zumbraStarDic, FieldType::Object)
                              .add("rewarded", &M::rewarded, FieldType::Object)
                              .add("attributeSuits", &M::attributeSuits, FieldType::Object)
                              .add("starSuits", &M::starSuits, FieldType::Object);
    return t;
}

std::shared_ptr<ZumbraManualModel> ZumbraManualModel::fromServer(const Value& raw) {
    auto made =
        fw::utils::JSONUtil::toArray<ZumbraManualModel>(raw.isObject() ? raw.clone() : Value::object());
    auto book = std::make_shared<ZumbraManualModel>(std::move(made.front()));
    // A null from the server reads as an empty object, as the defaults.
    for (Value* v : {&book->zumbraDic, &book->rewarded, &book->attributeSuits, &book->starSuits})
        if (!v->isObject()) *v = Value::object();
    return book;
}

}  // namespace me::model::vo
