#include "me/model/proxy/DuanwuFestivalLotterProxy.h"

namespace me::model::proxy {

using platform::data::Value;

DuanwuFestivalLotterProxy& DuanwuFestivalLotterProxy::getInstance() {
    static DuanwuFestivalLotterProxy p;
    return p;
}

void DuanwuFestivalLotterProxy::initDuanwuLotterLevelReward(const Value& table) {
    levelRewardArr_.load(table);
}

}  // namespace me::model::proxy
