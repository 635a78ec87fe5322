#pragma once
// The egg lottery: the silver and gold eggs with what a smash costs (a free draw or one ticket),
// the tickets held, the draws left today and to the extra prize, and the jackpot pond with its
// amount and lucky players or its rules. Every fill asks the server for the pond and free draws
// (6734) and shows the activity's rule text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/choudanUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UIPanelPetEggChouJiang : public me::view::ui::huodong::choudanUI {
  public:
    static constexpr const char* kIntro =
        "点击宠物蛋下方按钮进行砸蛋，并获得奖品。活动将消耗相应数量的抽蛋券，祝您好运~";

    static std::shared_ptr<UIPanelPetEggChouJiang> getInstance();

    void fillPanel();
    void initShowUserInfo();
    void resetCostInfo();
    void resetPondInfo();
    // The lucky names of a reply (an array of texts), repeats kept.
    void setLuckyPlayers(const platform::data::Value& names);
    void setPondRulesOpen(bool open);

    // Draws to the extra prize: period - (draws so far mod period).
    static std::int32_t drawsToExtra(std::int32_t drawsEver, std::int32_t period);
    // The first of each name, in order.
    static std::vector<std::string> uniqueNames(const std::vector<std::string>& names);
    // "当前奖池", the currency word and "数"; the three rule lines.
    static std::string pondTitle(const std::string& costType);
    static std::string pondRules(const std::string& costType, std::int32_t goldPrice);

    std::vector<std::string> luckyPlayerArr;
    std::int32_t period = 10;
    bool pondRulesOpen = false;

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void applyPondSwitch();
    void renderLucky(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);

    std::vector<std::string> shownNames_;
};

}  // namespace me::view::panel::huodong
