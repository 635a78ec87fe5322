/*
 * Loads the elixir and cultivation tables into maps keyed by a text field of their rows, and sends
 * the herb garden and elixir requests. Formulas are held a second time in lists by type, and the
 * highest repair id is tracked as the repair table loads. The lookups read what the init methods
 * stored and give nothing before that. The request methods pack their arguments into an array and
 * pass through one private helper; they change none of the tables.
 */
#include "me/model/proxy/DanMedicineProxy.h"

#include <algorithm>
#include <cmath>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/rpc/Mod_DanMedicine.h"

namespace me::model::proxy {

using platform::data::Value;

DanMedicineProxy& DanMedicineProxy::getInstance() {
    static DanMedicineProxy p;
    return p;
}

void DanMedicineProxy::initDanyaoInfo(const Value& table) {
    danyaoInfo_ = keyedRecords(table, &vo::UserDanyaoInfo::id);
}

void DanMedicineProxy::initDanyaoformula(const Value& table) {
    danyaoFormula_ = keyedRecords(table, &vo::DanyaoFangInfo::id);
    // Only the map is replaced by assignment; without this clearing, a second load would append
    // its formulas to the old ones.
    for (auto& list : formulasByType_)
        list.clear();
    // This second pass builds its own records, so a formula here and in danyaoFormula_ are two
    // objects, and a change to one does not show in the other. Rows with a repeated id all stay in
    // the lists, while the map keeps the last.
    auto sorted = ConfigList<vo::DanyaoFangInfo>::recordsOf(table);
    ConfigList<vo::DanyaoFangInfo>::sortById(sorted);
    for (const auto& f : sorted) {
        const double type = Value(f->type).toNumber();
        // Type 2 goes to index 1; 0, 5 and 2.5 go to no list. The range is tested before the cast,
        // so the index stays within the four lists, and NaN fails the comparisons.
        if (type >= 1 && type <= 4 && type == std::floor(type))
            formulasByType_[static_cast<std::size_t>(type) - 1].push_back(f);
    }
}

const std::vector<std::shared_ptr<vo::DanyaoFangInfo>>& DanMedicineProxy::formulasOfType(int type) const {
    // The method returns a reference, so the empty result must outlive the call.
    static const std::vector<std::shared_ptr<vo::DanyaoFangInfo>> none;
    return type >= 1 && type <= 4 ? formulasByType_[static_cast<std::size_t>(type) - 1] : none;
}

std::shared_ptr<vo::UserDanyaoInfo> DanMedicineProxy::getDanyaoInfo(const std::string& level) const {
    auto it = danyaoInfo_.find(level);
    return it == danyaoInfo_.end() ? nullptr : it->second;
}

// Joins the unlock texts of rows 1 to level with commas, then splits the whole. Row 1 is read
// whatever the level, so level 0 gives the same ids as level 1.
std::vector<std::string> DanMedicineProxy::getDanyaoFormula(std::int32_t level) const {
    std::string joined;
    if (auto first = getDanyaoInfo("1")) joined = first->unlockformula;
    for (std::int32_t l = 2; l <= level; ++l) {
        auto row = getDanyaoInfo(std::to_string(l));
        // The comma is added even when the row is missing, which leaves an empty id: with "1,2" in
        // row 1, no row 2 and "5" in row 3, level 3 joins to "1,2,,5" and gives "1", "2", "" and
        // "5".
        joined += ",";
        if (row) joined += row->unlockformula;
    }
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = joined.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized length to the end of the
        // text. An empty text therefore gives one empty id, not an empty list.
        ids.push_back(joined.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

std::shared_ptr<vo::DanluRepairData> DanMedicineProxy::getDanyaoRepair(const std::string& number) const {
    auto it = danluRepair_.find(number);
    return it == danluRepair_.end() ? nullptr : it->second;
}

void DanMedicineProxy::initDanyaoRepair(const Value& table) {
    danluRepair_ = keyedRecords(table, &vo::DanluRepairData::id);
    // A smaller table later does not lower it.
    for (const auto& [id, row] : danluRepair_) {
        // The ids are compared as numbers, since the map's text order puts "10" before "9". The
        // bound of 1e9 keeps the cast within int, and a fraction is cut off, so "7.9" counts as 7.
        const double n = Value(id).toNumber();
        if (std::isfinite(n) && n > maxRepairNum_ && n < 1e9) maxRepairNum_ = static_cast<int>(n);
    }
}

// The level lookups search with std::to_string, so a row is found only if its key is plain decimal
// text: "3" matches level 3, "03" does not.
void DanMedicineProxy::initPeiyuInfo(const Value& table) {
    peiyuInfo_ = keyedRecords(table, &vo::PeiyuInfoData::leve);
}

void DanMedicineProxy::initZhongzhiInfo(const Value& table) {
    zhongzhiInfo_ = keyedRecords(table, &vo::ZhongzhiInfoData::leve);
}

void DanMedicineProxy::initZhongzhiZuowu(const Value& table) {
    zhongzhiZuowu_ = keyedRecords(table, &vo::ZhongzhiZuwuData::id);
}

void DanMedicineProxy::plantZuowuPoint(const std::string& buildIndex, std::int32_t cropId,
                                       std::int32_t plotId, std::int32_t gold, Callback callback,
                                       Callback onFailed) {
    // The arguments are told apart by position alone, so their order here is part of the request.
    call(rpc::Mod_DanMedicine::plantZuowu, Value::array({buildIndex, cropId, plotId, gold}),
         std::move(callback), std::move(onFailed));
}

void DanMedicineProxy::plantZuowuJiasu(const std::string& buildIndex, std::int32_t plotId, std::int32_t cost,
                                       Callback callback, Callback onFailed) {
    call(rpc::Mod_DanMedicine::plantZuowuJiasu, Value::array({buildIndex, plotId, cost}), std::move(callback),
         std::move(onFailed));
}

void DanMedicineProxy::plantZuowuShouhuo(const std::string& buildIndex, std::int32_t plotId,
                                         Callback callback, Callback onFailed) {
    call(rpc::Mod_DanMedicine::plantZuowuShouhuo, Value::array({buildIndex, plotId}), std::move(callback),
         std::move(onFailed));
}

void DanMedicineProxy::call(const rpc::RequestDescriptor& desc, Value args, Callback callback,
                            Callback onFailed) {
    // The same onFailed fills two parameters of runCall and so is copied; moving it into one could
    // leave the other empty.
    ServiceProxy::instance().runCall(desc, std::move(args), std::move(callback), onFailed, onFailed);
}

// The times argument travels as text here, but as a number in refiningDanmedicine.
void DanMedicineProxy::wateringReward(const std::string& buildIndex, const std::string& platform,
                                      const std::string& times, std::int32_t gold, Callback callback,
                                      Callback onFailed) {
    call(rpc::Mod_DanMedicine::danyao_jiaoguan, Value::array({buildIndex, platform, times, gold}),
         std::move(callback), std::move(onFailed));
}

void DanMedicineProxy::refiningDanmedicine(const std::string& buildIndex, const std::string& formulaId,
                                           std::int32_t times, Callback callback, Callback onFailed) {
    call(rpc::Mod_DanMedicine::danyao_Lianzhi, Value::array({buildIndex, formulaId, times}),
         std::move(callback), std::move(onFailed));
}

void DanMedicineProxy::durabilityRepair(const std::string& buildIndex, Callback callback, Callback onFailed) {
    call(rpc::Mod_DanMedicine::durabilityrepair, Value::array({buildIndex}), std::move(callback),
         std::move(onFailed));
}

// Unlike the other requests, this one carries no building index, only the amount.
void DanMedicineProxy::addUserExp(std::int32_t amount, Callback callback, Callback onFailed) {
    call(rpc::Mod_DanMedicine::addUserExp, Value::array({amount}), std::move(callback), std::move(onFailed));
}

}  // namespace me::model::proxy
