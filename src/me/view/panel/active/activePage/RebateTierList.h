#pragma once
// The tier list of both rebate pages: each cell shows the threshold, up to five reward pictures
// with counts and the reward text, and by the total and the claimed list the claimed mark, the
// claim button or a greyed button. A tap on the claim button of an unclaimed tier reports it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "me/model/vo/RechargeRewardContentVo.h"
#include "platform/data/Value.h"

namespace osvan::core::components {
class Box;
class List;
}  // namespace osvan::core::components

namespace me::view::panel::active::activePage {

class RebateTierList {
  public:
    using Tier = std::shared_ptr<me::model::vo::RechargeRewardContentVo>;
    using Claimed = std::function<platform::data::Value()>;
    using Report = std::function<void(const Tier&)>;

    void attach(osvan::core::components::List* list, Claimed claimed);
    // A copy of the tiers, shown from the first.
    void fill(std::vector<Tier> tiers, std::int32_t total);
    void listen(Report report);
    void unlisten();
    // A tap on the claim button of a cell: reported for a reached tier not claimed yet.
    void tap(int index);
    const std::vector<Tier>& tiers() const { return tiers_; }

  private:
    void render(osvan::core::components::Box& cell, int index);

    osvan::core::components::List* list_ = nullptr;
    Claimed claimed_;
    Report report_;
    std::vector<Tier> tiers_;
    std::int32_t total_ = 0;
};

}  // namespace me::view::panel::active::activePage
