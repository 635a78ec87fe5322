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
    for (auto& list : formulasByType_)
        list.clear();
    auto sorted = ConfigList<vo::DanyaoFangInfo>::recordsOf(table);
    ConfigList<vo::DanyaoFangInfo>::sortById(sorted);
    for (const auto& f : sorted) {
        const double type = Value(f->type).toNumber();
        if (type >= 1 && type <= 4 && type == std::floor(type))
            formulasByType_[static_cast<std::size_t>(type) - 1].push_back(f);
    }
}

const std::vector<std::shared_ptr<vo::DanyaoFangInfo>>& DanMedicineProxy::formulasOfType(int type) const {
    static const std::vector<std::shared_ptr<vo::DanyaoFangInfo>> none;
    return type >= 1 && type <= 4 ? formulasByType_[static_cast<std::size_t>(type) - 1] : none;
}

void DanMedicineProxy::initDanyaoRepair(const Value& table) {
    danluRepair_ = keyedRecords(table, &vo::DanluRepairData::id);
    danluRepairCount_ = 0;
    for (const auto& [id, row] : danluRepair_) {
        const double n = Value(id).toNumber();
        if (std::isfinite(n) && n > danluRepairCount_ && n < 1e9) danluRepairCount_ = static_cast<int>(n);
    }
}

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
    ServiceProxy::instance().runCall(rpc::Mod_DanMedicine::plantZuowu,
                                     Value::array({buildIndex, cropId, plotId, gold}), std::move(callback),
                                     onFailed, onFailed);
}

void DanMedicineProxy::plantZuowuJiasu(const std::string& buildIndex, std::int32_t plotId, std::int32_t cost,
                                       Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_DanMedicine::plantZuowuJiasu,
                                     Value::array({buildIndex, plotId, cost}), std::move(callback), onFailed,
                                     onFailed);
}

void DanMedicineProxy::plantZuowuShouhuo(const std::string& buildIndex, std::int32_t plotId,
                                         Callback callback, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_DanMedicine::plantZuowuShouhuo,
                                     Value::array({buildIndex, plotId}), std::move(callback), onFailed,
                                     onFailed);
}

}  // namespace me::model::proxy
