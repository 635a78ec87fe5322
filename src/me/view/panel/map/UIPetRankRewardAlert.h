#pragma once
// The rewards of the breeding ranking: for each rank range today's reward (by the device's weekday)
// and the weekly reward. On the alert layer, modal; filled afresh at each show; its close button
// hides it.

#include <memory>
#include <string>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/peiyuRewardUI.h"

namespace me::model::vo {
struct PetRankVo;
}

namespace me::view::panel::map {

class UIPetRankRewardAlert
    : public me::view::panel::alert::useAlert::UICloseTip<me::view::ui::peiyuRewardUI> {
  public:
    struct Cell {
        std::string rank, name, point;
    };

    static std::shared_ptr<UIPetRankRewardAlert> getInstance();
    static std::shared_ptr<UIPetRankRewardAlert> show();

    // The texts of a row for one reward "title|item id|count": the range with "~", the title, and
    // the item's catalog name (a game item's, else a stone's or pet's; its id when the catalog lacks
    // it), "*" and the count.
    static Cell cellOf(const me::model::vo::PetRankVo& row, const std::string& reward);
    // The daily list's reward: the row's reward of that weekday (0 Sunday).
    static std::string dailyReward(const me::model::vo::PetRankVo& row, int weekday);

  protected:
    void initialize() override;

  private:
    int weekday_ = 0;
};

}  // namespace me::view::panel::map
