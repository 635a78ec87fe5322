#pragma once
// The running market: time left, the run's resource and reward (one share per helper placed, plus
// one), three helper places with their hire buttons, asking friends, and taking the goods. A tap
// on a hire button locks every hire button until the command answers (the bare hire notification
// refills the panel, a refusal gives them back), so two taps can neither charge twice nor add a
// helper twice; the take button is locked the same way. Singleton on the panel layer, modal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/jishi2UI.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {
class ItemBuild;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::market {

class UIMarket : public me::view::ui::jishi2UI {
  public:
    using Record = std::shared_ptr<me::model::vo::map::ItemBuild>;
    static constexpr std::int32_t kPlaces = 3;
    // The shared market NPC picture.
    static constexpr const char* kNpcPicture = "png.market.npc";

    ~UIMarket() override;
    static std::shared_ptr<UIMarket> getInstance();

    // hours:minutes:seconds, each without leading zeros (11:5:3); nothing left is 0:0:0.
    static std::string timeText(std::int32_t seconds);

    // Fills the panel from the market record (also every refill).
    void showInfo(const Record& vo);
    const Record& vo() const { return vo_; }
    std::int32_t rewardNum() const { return rewardNum_; }
    std::int32_t helpersPlaced() const { return placed_; }
    const std::vector<std::string>& loadedPictures() const { return pictures_; }
    // A hire or a collection that did not go through: its buttons take taps again.
    void buyFailed();
    void takeFailed();
    // A tap on the control of that layout name ("buyBtn" with its place 1 to 3), for code that has
    // no pointer.
    void press(const std::string& control, std::int32_t place = 1);

    // The seconds left of the run (from its start in server time), at least 0; none without a run.
    std::int32_t remainingTime() const;

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override;
    void beforeHide() override;

  private:
    using ComponentPtr = std::shared_ptr<osvan::core::components::Component>;
    ComponentPtr place(std::int32_t n) const;
    ComponentPtr placePart(std::int32_t n, const char* name) const;
    void onClick(platform::events::MouseEvent& e);
    void countdown();
    void showSocialInfo();
    void showFirendArrInfo();
    void lockHires(bool locked);

    Record vo_;
    std::string price_;
    bool hasPrice_ = false;
    double foodShare_ = 0, goldShare_ = 0;
    std::int32_t rewardNum_ = 0;
    std::int32_t placed_ = 0;
    std::vector<std::string> pictures_;
};

}  // namespace me::view::panel::market
