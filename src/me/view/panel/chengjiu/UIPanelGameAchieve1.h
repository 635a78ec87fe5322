#pragma once
// The achievement list: one cell per achievement, sorted by id. A cell shows the lowest unclaimed
// level with a full bar and its pulsing reward box, else the level being worked towards (the
// count against the next threshold), else the completed texts. A tapped box stays untappable
// until the list is drawn again.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/AchievementVo.h"
#include "me/view/ui/chengjiujiemian1UI.h"
#include "platform/events/MouseEvent.h"

namespace platform::tween {
class Tween;
}
namespace me::model::vo::map {
class MapItem;
}

namespace me::view::panel::chengjiu {

class UIPanelGameAchieve1 : public me::view::ui::chengjiujiemian1UI {
  public:
    static std::shared_ptr<UIPanelGameAchieve1> getInstance();

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

    void fillPanel();
    // After a claim of that achievement: the list is drawn again.
    void runCallBack(const std::string& id);
    bool checkCouldGetReward(std::int32_t id, double count) const;
    const std::vector<std::shared_ptr<me::model::vo::AchievementVo>>& rows() const { return _cjArr; }

    // The picture of a reward bundle's content item; "" for none.
    static std::string rewardPicture(const me::model::vo::map::MapItem& item);

  private:
    void listRender(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);
    void onListMouse(platform::events::MouseEvent& e, int index);
    void stopPulses();

    std::vector<std::shared_ptr<me::model::vo::AchievementVo>> _cjArr;
    std::map<const void*, std::shared_ptr<platform::tween::Tween>> pulses_;
};

}  // namespace me::view::panel::chengjiu
