/*
 * Turns a loosely typed login value into a book whose members keep their defaults where the source
 * is no object.
 */
#include "me/model/vo/ZumbraManualModel.h"

#include "me/model/vo/ConfigText.h"

namespace me::model::vo {

ZumbraManualModel ZumbraManualModel::from(const platform::data::Value& source) {
    ZumbraManualModel m;
    if (!source.isObject()) return m;
    m.exp = ConfigText::toInt(source["exp"]);
    // The clone gives the book its own dictionary, apart from the login value.
    if (source["zumbraDic"].isObject()) m.zumbraDic = source["zumbraDic"].clone();
    if (source["zumbraStarDic"].isObject()) m.zumbraStarDic = source["zumbraStarDic"].clone();
    m.rewarded = source["rewarded"];
    m.attributeSuits = source["attributeSuits"];
    m.starSuits = source["starSuits"];
    return m;
}

}  // namespace me::model::vo
