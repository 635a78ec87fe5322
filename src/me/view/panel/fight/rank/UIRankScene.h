#pragma once
// The rank ladder screen: the player's own standing, the places he may challenge or the top ten,
// and the buttons of the team, the records, the rules and the honour shop. Each applied main
// reply makes a fresh ladder state (shared with UserProxy.dragRank) and ends on the challenge
// list. A challenge is checked here against the day's allowances and the two diamond balances
// before it is reported; the command sends it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/zhengbasai/zhengbasaiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class DragRank;
class GlobalParams;
}  // namespace me::model::vo

namespace me::view::panel::fight::rank {

class UIRankScene : public me::view::ui::zhengbasai::zhengbasaiUI {
  public:
    static constexpr const char* nameOfCloseBtn = "closeBtn";
    static constexpr const char* nameOfConfigBtn = "configBtn";
    static constexpr const char* nameOfStoreBtn = "shopBtn";
    static constexpr const char* nameOfRecordBtn = "recordBtn";
    static constexpr const char* nameOfhelpBtn = "helpBtn";
    static constexpr const char* kNewUser =
        "每月21日（含21日）后，新进入的玩家（1-20日未进入争霸赛）无法报名争霸赛!";
    static constexpr const char* kLocked = "当前配置的神兽队伍发现异常，已经锁定该操作，请及时与客服联系!";

    static std::shared_ptr<UIRankScene> getInstance();

    // Wins over all battles in per cent, halves up, with "%"; "0%" without battles.
    static std::string winRateText(std::int32_t wins, std::int32_t losses);
    // The places of a tab: the challenge list's in ascending order, or 1 to 10.
    static std::vector<std::int32_t> placesOf(const me::model::vo::DragRank* info, int tab);

    // What a challenge of a place meets before it may be sent.
    struct Challenge {
        enum Kind { BackLimit, ForwardLimit, NotEnough, Ask, Go } kind = Go;
        std::string text;            // the warning or the question
        std::int32_t shortfall = 0;  // diamonds the main account adds
    };
    static Challenge checkChallenge(const me::model::vo::DragRank& info, std::int32_t place,
                                    const me::model::vo::GlobalParams& params, std::int64_t serverNow,
                                    std::int32_t cash);

    void initContent(const platform::data::Value& reply);
    void Refreshpanel();
    void UpdateTxtInfo();
    void hide() override;

    // A tap on the control of that name (the panel's buttons and tabs).
    void press(const std::string& control);
    // A tap on a row's visit or fight button.
    void pressRow(int row, const std::string& button);
    void fightOperation(std::int32_t place);

    int shownTab() const { return _curShowSeekIndex; }
    const std::vector<std::int32_t>& shownPlaces() const { return _seekListArray; }
    const std::shared_ptr<me::model::vo::DragRank>& info() const { return rankMainInfo; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void selectTab(int tab);
    void rebuildList();
    void fillStanding();
    void renderRow(osvan::core::components::Box& cell, int index);
    platform::data::Value entryOf(std::int32_t place) const;

    std::shared_ptr<me::model::vo::DragRank> rankMainInfo;
    int _curShowSeekIndex = -1;
    std::vector<std::int32_t> _seekListArray;
};

}  // namespace me::view::panel::fight::rank
