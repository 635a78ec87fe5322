#pragma once
// The rewards of a gift code: one cell per content of the gift item (three columns and the moving
// slide hint past three entries), closed by a tap on the background beside the list. It only shows;
// the command has stored the gift already. One instance, made on first use.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/shoudanChoujiangJieguoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class MapItem;
}
namespace platform::tween {
class Tween;
}

namespace me::view::panel::active {

class UICDKRewardDetailAlert : public me::view::ui::huodong::shoudanChoujiangJieguoUI {
  public:
    static std::shared_ptr<UICDKRewardDetailAlert> getInstance();
    static std::shared_ptr<UICDKRewardDetailAlert> show(
        const std::string& itemId, std::function<void()> callback, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    void setMessage(const std::string& itemId);
    // The label and picture of a content.
    struct Shown {
        std::string name, picture;
        double scale = 1;
    };
    static Shown shownOf(const me::model::vo::map::MapItem& content);

    const std::vector<std::shared_ptr<me::model::vo::map::MapItem>>& entries() const { return entries_; }
    bool arrowMoving() const { return arrow_ != nullptr; }
    // A tap at a point of the popup (stage units); closes when on the background, off the list.
    void tapAt(double stageX, double stageY);

    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);
    void stopArrow();

    std::function<void()> callback_;
    std::vector<std::shared_ptr<me::model::vo::map::MapItem>> entries_;
    std::shared_ptr<platform::tween::Tween> arrow_;
    double arrowX_ = 0;
};

}  // namespace me::view::panel::active
