#pragma once
// The festival card flip: a refresh ticket deals eight prize cards, turned face up one by one;
// one shuffle per deal turns them down, then each flip costs draw tickets by its number in the
// deal. Around them the counters, the activity time and rules, the level bar, the ranking drawer.
// A paid deal outlives a hide: the next show of the same login brings its cards, token and flipped
// cards back. Every effect ends at its animation's end or after its own time-out, so nothing waits
// on animation data that never comes; the refresh button is off while a flip is shown, so a deal
// never takes over a flip's effect.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/huodong/DuanwuFestivalLotterUserInfo.h"
#include "me/model/vo/minigame/MiniGameRankUser.h"
#include "me/view/panel/huodong/LotteryEffect.h"
#include "me/view/panel/huodong/RankDrawer.h"
#include "me/view/ui/huodong/choujiangzongziUI.h"
#include "platform/data/Value.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIPanelDuanwuFestivalLotter : public me::view::ui::huodong::choujiangzongziUI {
  public:
    static constexpr const char* kTips =
        "1、每次洗牌需要花费1张刷新券;  "
        "2、第七第八张卡牌较大概率珍稀神兽；3、每次翻牌花费的抽奖券自动转化为积分奖励；"
        "4、积分奖励最高可获得新重明鸟神兽哦！";
    // The longest each effect may show (its animation takes 0.3 s a card turn, 0.9 s the shuffle).
    static constexpr double kTurnTimeoutMs = 1000, kShuffleTimeoutMs = 2000;
    static constexpr int kCards = 8;

    enum class State { NoDeal, Revealing, Dealt, Shuffling, Ready, Flipping };

    static std::shared_ptr<UIPanelDuanwuFestivalLotter> getInstance();
    ~UIPanelDuanwuFestivalLotter() override;

    void fill();
    void initShowUserInfo();
    void onDeal(const platform::data::Value& reply);
    void onDealCancelled();
    void onFlip(const std::string& itemid, int index, std::int32_t addpoint);
    void onFlipCancelled();

    State state() const { return state_; }
    bool refreshOn() const;
    bool shuffleOn() const;
    bool effectPlaying() const { return effect_.playing(); }
    RankDrawer::State drawerState() const { return drawer_.state(); }
    // A click on card `index` (0 to 7), as the pointer gives it.
    void clickCard(int index);
    std::string cardItem(int index) const;
    bool cardFaceUp(int index) const;
    std::string cardCost(int index) const;

    std::int32_t _lotterIndex = 2;
    bool isUseTicket = false;
    platform::data::Value _lotterInfo;
    std::vector<std::string> _lotterItemArr;
    std::vector<int> _recordSelectCardIdArr;
    bool _couldStartClickCard = false;
    std::size_t count = 0;
    int selectCardIndex = -1;
    std::shared_ptr<me::model::vo::huodong::DuanwuFestivalLotterUserInfo> _userinfo;
    bool isOpen = false;
    std::vector<me::model::vo::minigame::MiniGameRankUser> _currentRankArr;
    std::vector<std::string> _currentRankReward;

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  private:
    void resetCards();
    void restoreDeal();
    void setLevelBar();
    void showCost();
    void showFace(int index);
    void putItem(int index, const std::string& id);
    void playTurn(int index, void (UIPanelDuanwuFestivalLotter::*done)());
    void revealNext();
    void onRevealed();
    void onShuffled();
    void onTurned();
    void shuffle();
    void onDrawerOpened();
    void stopEffects();
    void onTap(platform::events::MouseEvent& e);
    std::shared_ptr<osvan::core::components::Box> card(int index) const;

    State state_ = State::NoDeal;
    LotteryEffect effect_;
    RankDrawer drawer_;
    bool shuffled_ = false;
    // The login whose deal is kept.
    std::string dealOwner_;
};

}  // namespace me::view::panel::huodong
