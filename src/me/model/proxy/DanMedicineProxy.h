#pragma once
// The elixir and cultivation tables: master levels, formulas, furnace repairs and crops.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/DanluRepairData.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/model/vo/PeiyuInfoData.h"
#include "me/model/vo/UserDanyaoInfo.h"
#include "me/model/vo/ZhongzhiInfoData.h"
#include "me/model/vo/ZhongzhiZuwuData.h"
#include "me/rpc/RequestDescriptor.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class DanMedicineProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "DanMedicineProxy";
    static DanMedicineProxy& getInstance();

    template <class R>
    using ByKey = std::map<std::string, std::shared_ptr<R>>;

    void initDanyaoInfo(const platform::data::Value& table);
    void initDanyaoformula(const platform::data::Value& table);
    void initDanyaoRepair(const platform::data::Value& table);
    void initPeiyuInfo(const platform::data::Value& table);
    void initZhongzhiInfo(const platform::data::Value& table);
    void initZhongzhiZuowu(const platform::data::Value& table);

    const ByKey<vo::UserDanyaoInfo>& danyaoInfo() const { return danyaoInfo_; }
    // The alchemist level's row, or none.
    std::shared_ptr<vo::UserDanyaoInfo> getDanyaoInfo(const std::string& level) const;
    // The formula ids unlocked up to the level, level by level from row 1; duplicates stay.
    std::vector<std::string> getDanyaoFormula(std::int32_t level) const;
    const ByKey<vo::DanyaoFangInfo>& danyaoFormula() const { return danyaoFormula_; }
    // The formulas of type 1 to 4, at index type - 1, in id order.
    const std::vector<std::shared_ptr<vo::DanyaoFangInfo>>& formulasOfType(int type) const;
    const ByKey<vo::DanluRepairData>& danluRepair() const { return danluRepair_; }
    // The price row of the day's n-th repair, or none past the table's end.
    std::shared_ptr<vo::DanluRepairData> getDanyaoRepair(const std::string& number) const;
    // The highest repair id seen in any load: where the repair prices end.
    int maxRepairNum() const { return maxRepairNum_; }
    const ByKey<vo::PeiyuInfoData>& peiyuInfo() const { return peiyuInfo_; }
    // The breeder level's record, or none.
    std::shared_ptr<vo::PeiyuInfoData> getPeiyuInfoByLeve(std::int32_t level) const {
        auto it = peiyuInfo_.find(std::to_string(level));
        return it == peiyuInfo_.end() ? nullptr : it->second;
    }
    const ByKey<vo::ZhongzhiInfoData>& zhongzhiInfo() const { return zhongzhiInfo_; }
    const ByKey<vo::ZhongzhiZuwuData>& zhongzhiZuowu() const { return zhongzhiZuowu_; }
    // The planter level's row, the crop's row; none when the table lacks it.
    std::shared_ptr<vo::ZhongzhiInfoData> getZhongzhiInfoByLeve(std::int32_t level) const {
        auto it = zhongzhiInfo_.find(std::to_string(level));
        return it == zhongzhiInfo_.end() ? nullptr : it->second;
    }
    std::shared_ptr<vo::ZhongzhiZuwuData> getZhongzhiZuowuById(std::int32_t id) const {
        auto it = zhongzhiZuowu_.find(std::to_string(id));
        return it == zhongzhiZuowu_.end() ? nullptr : it->second;
    }

    // The herb garden's calls; the callback gets the reply's result, onFailed a refusal or failure.
    using Callback = std::function<void(const platform::data::Value&)>;
    void plantZuowuPoint(const std::string& buildIndex, std::int32_t cropId, std::int32_t plotId,
                         std::int32_t gold, Callback callback, Callback onFailed = {});
    void plantZuowuJiasu(const std::string& buildIndex, std::int32_t plotId, std::int32_t cost,
                         Callback callback, Callback onFailed = {});
    void plantZuowuShouhuo(const std::string& buildIndex, std::int32_t plotId, Callback callback,
                           Callback onFailed = {});

    // The elixir calls: watering a flower platform (platform "1" silver, "2" gold, "3" jade), refining
    // one or ten at the furnace, repairing it, and the development builds' experience grant.
    void wateringReward(const std::string& buildIndex, const std::string& platform, const std::string& times,
                        std::int32_t gold, Callback callback, Callback onFailed = {});
    void refiningDanmedicine(const std::string& buildIndex, const std::string& formulaId, std::int32_t times,
                             Callback callback, Callback onFailed = {});
    void durabilityRepair(const std::string& buildIndex, Callback callback, Callback onFailed = {});
    void addUserExp(std::int32_t amount, Callback callback, Callback onFailed = {});

  private:
    void call(const rpc::RequestDescriptor& desc, platform::data::Value args, Callback callback,
              Callback onFailed);
    DanMedicineProxy() : ProxyBase(NAME) {}
    ByKey<vo::UserDanyaoInfo> danyaoInfo_;
    ByKey<vo::DanyaoFangInfo> danyaoFormula_;
    std::array<std::vector<std::shared_ptr<vo::DanyaoFangInfo>>, 4> formulasByType_;
    ByKey<vo::DanluRepairData> danluRepair_;
    int maxRepairNum_ = 0;
    ByKey<vo::PeiyuInfoData> peiyuInfo_;
    ByKey<vo::ZhongzhiInfoData> zhongzhiInfo_;
    ByKey<vo::ZhongzhiZuwuData> zhongzhiZuowu_;
};

}  // namespace me::model::proxy
