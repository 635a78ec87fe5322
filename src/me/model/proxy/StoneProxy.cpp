/*
 * Keeps two config tables, each in two forms: a ConfigRows that makes a record for an id on
 * request, and a list of ready records for walking through. The init method of a table replaces
 * both forms together, so lookups and walks agree on the data.
 */
#include "me/model/proxy/StoneProxy.h"

#include "App.h"
#include "me/model/proxy/MessageProxy.h"

namespace me::model::proxy {

using platform::data::Value;

StoneProxy& StoneProxy::getInstance() {
    static StoneProxy instance;
    return instance;
}

const platform::data::RecordFields<StoneProxy::Battlereward>& StoneProxy::Battlereward::fields() {
    using B = Battlereward;
    static const auto t = platform::data::RecordFields<B>()
                              .add("id", &B::id)
                              .add("name", &B::name)
                              .add("minrank", &B::minrank)
                              .add("maxrank", &B::maxrank)
                              .add("itemid", &B::itemid)
                              .add("itemnum", &B::itemnum)
                              .add("tag", &B::tag)
                              .add("tag2", &B::tag2);
    return t;
}

void StoneProxy::initStone(const Value& table) {
    stones_.reset(table);
    stoneArr_ = MessageProxy::sortedRecords<vo::StoneVo>(table);
}

void StoneProxy::initBattlereward(const Value& table) {
    battlerewards_.reset(table);
    battlerewardArr_ = MessageProxy::sortedRecords<Battlereward>(table);
}

std::shared_ptr<vo::StoneVo> StoneProxy::getStoneById(const std::string& id) const {
    // The caller gets a record of its own, so changing it leaves the entry in stoneArr_ as it was.
    auto s = stones_.make(id);
    if (!s) App::log().error(NAME, "未找到石头，id：" + id);
    return s;
}

std::vector<std::string> StoneProxy::getAllProtectedStrengthenStone() const {
    std::vector<std::string> out;
    // The ids come out in the order of stoneArr_; the result is empty before initStone or when no
    // row has this type.
    for (const auto& s : stoneArr_)
        if (s->type == vo::StoneVo::ProtectStoneType) out.push_back(s->id);
    return out;
}

}  // namespace me::model::proxy
