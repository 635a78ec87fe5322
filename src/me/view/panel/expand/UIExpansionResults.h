#pragma once
// The end of a guardian battle: a victory shows its picture and the reward's items, a defeat its
// own picture without rewards. The return button reports closeBtn (the battle scene and this panel
// close); after a victory the map then plays the won parcel's opening.

#include <memory>

#include "me/view/panel/expand/ExpandRewardCell.h"
#include "me/view/ui/Tips/expansionResultsUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::expand {

class UIExpansionResults : public me::view::ui::Tips::expansionResultsUI {
  public:
    static std::shared_ptr<UIExpansionResults> getInstance();

    // The battle's outcome: result above 0 is a victory; reward the catalog game item won.
    void fillPanel(const platform::data::Value& outcome);
    bool won() const { return won_; }
    const ExpandRewardCell::Items& rewards() const { return *rewards_; }
    // The return button's work: report closeBtn, then the parcel's opening after a victory.
    void pressReturn();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    bool won_ = false;
    std::shared_ptr<ExpandRewardCell::Items> rewards_ = std::make_shared<ExpandRewardCell::Items>();
};

}  // namespace me::view::panel::expand
