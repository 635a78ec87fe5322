#pragma once
// The planting contest panel: the time left of the running contest (a line a second while shown),
// today's lucky crop, the reward rows (pets of the first three, diamonds of the place bands), the
// ranking and the player's own score and place. Every showing empties the ranking, the lucky line
// and the own figures first, so a ranking reply that never comes shows nothing old as current.

#include <memory>
#include <vector>

#include "me/model/vo/ActivitiesCommonVo.h"
#include "me/model/vo/PlantRankVo.h"
#include "me/view/ui/gonghuizhan/zhongzhisaiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantRank {

class UIPlantRank : public me::view::ui::gonghuizhan::zhongzhisaiUI {
  public:
    static std::shared_ptr<UIPlantRank> getInstance();
    ~UIPlantRank() override;

    // The reward rows, the running contest, and the emptied ranking.
    void fillPanel();
    // The ranking reply: {rankArr: [{rank, name, score}], userScore, userOrder}.
    void initData(const platform::data::Value& reply);
    // One step of the time line.
    void timeTick();

    const std::shared_ptr<me::model::vo::ActivitiesCommonVo>& activeVo() const { return activeVo_; }
    const platform::data::Value& rankRows() const { return rankArr_; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    std::vector<std::shared_ptr<me::model::vo::PlantRankVo>> arrList_;
    std::shared_ptr<me::model::vo::ActivitiesCommonVo> activeVo_;
    platform::data::Value rankArr_ = platform::data::Value::array();
};

}  // namespace me::view::panel::plantRank
