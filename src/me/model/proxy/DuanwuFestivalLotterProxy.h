#pragma once
// The festival card flip's model: the level rewards sorted by id, their arithmetic, the main
// information (6717), a level reward (6718) and the last period's ranking (6733).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/LevelLadder.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/DuanwuLotterLevelRewardVo.h"
#include "me/model/vo/minigame/MiniGameRankUser.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class DuanwuFestivalLotterProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "DuanwuFestivalLotterProxy";
    using Callback = std::function<void(const platform::data::Value&)>;
    using Ladder = LevelLadder<vo::DuanwuLotterLevelRewardVo>;
    static DuanwuFestivalLotterProxy& getInstance();

    void initDuanwuLotterLevelReward(const platform::data::Value& table);
    const ConfigList<vo::DuanwuLotterLevelRewardVo>::List& levelRewardArr() const {
        return levelRewardArr_.list();
    }
    // Clones of the rows, in id order.
    std::vector<vo::DuanwuLotterLevelRewardVo> DuanwuLotterLevelRewardArr() const;

    bool checkIsMaxLeve(std::int32_t lv) const {
        return lv == static_cast<std::int32_t>(levelRewardArr().size());
    }
    std::shared_ptr<const vo::DuanwuLotterLevelRewardVo> getDuanwuLotterLevelRewardByLv(
        const std::string& id) const;
    std::int32_t getDuanwuLotterLevel(std::int64_t points) const {
        return Ladder::level(levelRewardArr(), points);
    }
    std::int64_t getLotterLvCnt(std::int64_t points) const {
        return Ladder::within(levelRewardArr(), points);
    }
    std::int64_t lvMaxPoint(std::int32_t lv) const { return Ladder::span(levelRewardArr(), lv); }
    LevelBar levelBar(std::int64_t points) const { return Ladder::bar(levelRewardArr(), points); }

    // Calls; the callback runs on success only, `onFail` on a refusal or a failed call.
    void mainDuanwuLotter(Callback cb, Callback onFail = {});
    void getDuanwuLotterLvReward(std::int32_t lv, Callback cb, Callback onFail = {});
    void getLastRankData(Callback cb, Callback onFail = {});

    const std::vector<vo::minigame::MiniGameRankUser>& lastRankArr() const { return lastRankArr_; }
    void getLastRankArr(const platform::data::Value& list);

  private:
    DuanwuFestivalLotterProxy() : ProxyBase(NAME) {}
    ConfigList<vo::DuanwuLotterLevelRewardVo> levelRewardArr_;
    std::vector<vo::minigame::MiniGameRankUser> lastRankArr_;
};

}  // namespace me::model::proxy
