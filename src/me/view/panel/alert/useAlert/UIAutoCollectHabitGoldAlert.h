#pragma once
// One-click collecting of gold: every habitat of the list whose gold accrues (state 0 or 1) is
// asked for its gathered gold, up to its capacity; the reply's gold is handed over by the habitat
// (the coins fly to the counter) and added to the total the summary reports.

#include <cstdint>
#include <functional>
#include <memory>

#include "me/view/panel/alert/useAlert/UIAutoCollectAlert.h"

namespace me::view::panel::alert::useAlert {

class UIAutoCollectHabitGoldAlert : public UIAutoCollectAlert {
  public:
    static std::shared_ptr<UIAutoCollectHabitGoldAlert> getInstance();
    // layer none: the alert layer.
    static std::shared_ptr<UIAutoCollectHabitGoldAlert> show(
        const Buildings& list, std::function<void()> callback = {}, bool modal = true,
        platform::display::DisplayObjectContainer* layer = nullptr);

    double gold() const { return gold_; }

  protected:
    bool collect(me::model::vo::map::GameMapItem& building) override;
    std::string progressText(std::size_t number) const override;
    std::string summary() const override;
    void resetTotals() override { gold_ = 0; }

  private:
    double gold_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
