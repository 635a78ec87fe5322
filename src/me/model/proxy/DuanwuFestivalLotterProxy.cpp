/*
 * Keeps the level reward rows and the last period's ranking, and sends three calls through
 * resultCall with a separate failure handler. The level arithmetic in the header works on the
 * loaded rows, so the table has to be loaded first. getLastRankData only forwards its reply;
 * lastRankArr_ changes when a list is handed to getLastRankArr, which replaces the whole ranking.
 */
#include "me/model/proxy/DuanwuFestivalLotterProxy.h"

#include "me/model/proxy/ResultCall.h"
#include "me/rpc/Mod_Active.h"

namespace me::model::proxy {

using platform::data::Value;

DuanwuFestivalLotterProxy& DuanwuFestivalLotterProxy::getInstance() {
    static DuanwuFestivalLotterProxy p;
    return p;
}

void DuanwuFestivalLotterProxy::initDuanwuLotterLevelReward(const Value& table) {
    levelRewardArr_.load(table);
}

std::vector<vo::DuanwuLotterLevelRewardVo> DuanwuFestivalLotterProxy::DuanwuLotterLevelRewardArr() const {
    std::vector<vo::DuanwuLotterLevelRewardVo> out;
    // Each row is copied by value, so a caller may change the result without touching the shared
    // rows.
    for (const auto& r : levelRewardArr())
        out.push_back(*r);
    return out;
}

std::shared_ptr<const vo::DuanwuLotterLevelRewardVo>
DuanwuFestivalLotterProxy::getDuanwuLotterLevelRewardByLv(const std::string& id) const {
    return levelRewardArr_.byId(id, NAME);
}

void DuanwuFestivalLotterProxy::mainDuanwuLotter(Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Active::active_DuanwuLottery_main, Value::array(), std::move(cb), std::move(onFail));
}

void DuanwuFestivalLotterProxy::getDuanwuLotterLvReward(std::int32_t lv, Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Active::active_DuanwuLottery_getLvReward, Value::array({Value(lv)}), std::move(cb),
               std::move(onFail));
}

void DuanwuFestivalLotterProxy::getLastRankData(Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Active::active_DuanwuLottery_getLastRank, Value::array(), std::move(cb),
               std::move(onFail));
}

void DuanwuFestivalLotterProxy::getLastRankArr(const Value& list) {
    lastRankArr_ = vo::minigame::MiniGameRankUser::listOf(list);
}

}  // namespace me::model::proxy
