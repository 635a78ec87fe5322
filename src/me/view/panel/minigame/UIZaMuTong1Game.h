#pragma once
// The barrel game ("桶桶有礼"): seven barrels, each smashed with one hammer for one prize; the
// barrels turn whole again after every third smash and at every show. The smash call goes out at
// the touch while the effect plays; the reply's hammer and prize are the player's at once, and its
// popup and level follow the effect's end (or its time-out). The window takes no touch until then;
// a failed smash stops the effect, turns the barrel whole and unlocks the window. Around them the counters,
// the activity time and rule, the level bar and its rewards, the ranking panel and the last ranking. No
// mediator: it handles its own touches by name and calls MiniProxy itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/vo/minigame/MiniGameRankUser.h"
#include "me/model/vo/minigame/MiniGameUserInfo.h"
#include "me/view/panel/huodong/LotteryEffect.h"
#include "me/view/panel/huodong/RankDrawer.h"
#include "me/view/ui/tongtongUI.h"

namespace platform::events {
class MouseEvent;
}
namespace platform::tween {
class Tween;
}

namespace me::view::panel::minigame {

class UIZaMuTong1Game : public me::view::ui::tongtongUI {
  public:
    static constexpr int StuffNum = 7;
    static constexpr int RenewNum = 3;
    static constexpr const char* kOver = "桶桶有礼活动已经过期，新活动即将上线，敬请期待！";
    static constexpr const char* kRule = "点击罐子即扣除1个锤子道具并获得奖品，祝您好运~";
    static constexpr const char* kNoLastRank = "未查询到上次积分排行信息";
    // The longest the smash effect may show (its animation takes 0.7 s).
    static constexpr double kSmashTimeoutMs = 2000;
    // The bob of the effect picture: down and back, each way in this time.
    static constexpr double kBobSec = 0.6, kBobDrop = 10;

    static std::shared_ptr<UIZaMuTong1Game> getInstance();
    static std::shared_ptr<UIZaMuTong1Game> show(bool modal = true,
                                                 platform::display::DisplayObjectContainer* parent = nullptr);

    void setMessage();
    void initShowUserInfo();
    // A touch on barrel `n` (1 to 7), as the pointer gives it.
    void smash(int n);
    // Whether the activity lets a smash go at that server second (both ends included).
    static bool inWindow(double now, double start, double end) { return now >= start && now <= end; }

    bool locked() const { return locked_; }
    bool broken(int n) const;
    bool effectPlaying() const { return effect_.playing(); }
    bool bobbing() const;
    huodong::RankDrawer::State panelState() const { return drawer_.state(); }
    int clickedNum = 0;
    bool isOpen = false;
    std::shared_ptr<me::model::vo::minigame::MiniGameUserInfo> userInfo;
    std::vector<me::model::vo::minigame::MiniGameRankUser> currentRank;
    std::vector<std::string> currentRankReward;

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  private:
    std::shared_ptr<osvan::core::components::Clip> barrel(int n) const;
    void renew();
    void drawLevel();
    void smashed(const platform::data::Value& result);
    void smashShown(int n);
    void showSmash();
    void smashFailed(int n);
    void onPanelOpened();
    void startBob();
    void stopBob();
    void lastRank();
    void onTap(platform::events::MouseEvent& e);

    bool locked_ = false;
    // The prize of a smash whose reply came before its effect ended.
    std::optional<std::string> pendingPrize_;
    huodong::LotteryEffect effect_;
    huodong::RankDrawer drawer_;
    std::shared_ptr<platform::tween::Tween> bob_;
    double effectImgY_ = 0;
};

}  // namespace me::view::panel::minigame
