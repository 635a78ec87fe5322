#pragma once
// The barrel game's model: the levels sorted by id and their arithmetic, the smash (7101), the
// main information (7102), a level reward (7103) and the last period's ranking (7104).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/LevelLadder.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/GoldEggLevelVo.h"
#include "me/model/vo/minigame/MiniGameRankUser.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class MiniProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "MiniProxy";
    using Callback = std::function<void(const platform::data::Value&)>;
    using Ladder = LevelLadder<vo::GoldEggLevelVo>;
    static MiniProxy& getInstance();

    void initGoldEggLevel(const platform::data::Value& table);
    const ConfigList<vo::GoldEggLevelVo>::List& goldEggLevelArr() const { return goldEggLevelArr_.list(); }

    bool checkIsMaxLeve(std::int32_t lv) const {
        return lv == static_cast<std::int32_t>(goldEggLevelArr().size());
    }
    std::shared_ptr<const vo::GoldEggLevelVo> getGoldEggLevelByLv(const std::string& id) const;
    std::int32_t getGoldEggLevel(std::int64_t count) const { return Ladder::level(goldEggLevelArr(), count); }
    std::int64_t getGoldEggHammerCnt(std::int64_t count) const {
        return Ladder::within(goldEggLevelArr(), count);
    }
    std::int64_t lvMaxPoint(std::int32_t lv) const { return Ladder::span(goldEggLevelArr(), lv); }
    LevelBar levelBar(std::int64_t count) const { return Ladder::bar(goldEggLevelArr(), count); }

    // Calls; the callback runs on success only, `onFail` on a refusal or a failed call.
    void smashGoldEgg(Callback cb, Callback onFail = {});
    void mainGoldEgg(Callback cb, Callback onFail = {});
    void getGoldEggReward(std::int32_t lv, Callback cb, Callback onFail = {});
    void getLastRankData(Callback cb, Callback onFail = {});

    const std::vector<vo::minigame::MiniGameRankUser>& lastRankArr() const { return lastRankArr_; }
    void getLastRankArr(const platform::data::Value& list);

    // A reward's hammers (or another mini-game resource) for the barrel game's command.
    void changeMiniGameUserInfo(const std::string& type, std::int32_t count);

  private:
    MiniProxy() : ProxyBase(NAME) {}
    ConfigList<vo::GoldEggLevelVo> goldEggLevelArr_;
    std::vector<vo::minigame::MiniGameRankUser> lastRankArr_;
};

}  // namespace me::model::proxy
