#pragma once
// The market's run choice: a food run or a gold run, or its close button to leave without one. A
// tap on a run locks both run buttons until the command answers (the run started, or it was
// refused), so two taps cannot start two runs. Singleton on the panel layer, modal; its mediator
// turns its callbacks into "MarketSelectCommand" requests.

#include <memory>
#include <string>

#include "me/view/ui/jishi1UI.h"

namespace me::model::vo::map {
class ItemBuild;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::market {

class UIMarketSelect : public me::view::ui::jishi1UI {
  public:
    using Record = std::shared_ptr<me::model::vo::map::ItemBuild>;

    static std::shared_ptr<UIMarketSelect> getInstance();

    void setVo(const Record& vo);
    const Record& vo() const { return vo_; }
    // The start was refused: both buttons take taps again.
    void unlock();
    bool locked() const;
    // A tap on the control of that layout name, for code that has no pointer.
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::MouseEvent& e);
    Record vo_;
};

}  // namespace me::view::panel::market
