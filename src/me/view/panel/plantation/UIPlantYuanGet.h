#pragma once
// The herb garden's harvest popup: the crop gained and the planter experience (none from the top
// planter level 8 on), side by side or the single one centred; or, during the planting contest,
// the fairy fruits. A tap runs the caller's callback and closes it; it has no timed close.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/danyao/danlugetUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class MapItem;
}

namespace me::view::panel::plantation {

class UIPlantYuanGet : public me::view::ui::danyao::danlugetUI {
  public:
    static constexpr std::int32_t kTopLevel = 8;

    static std::shared_ptr<UIPlantYuanGet> getInstance();

    void GetShow(std::int32_t startLevel, const std::string& text,
                 const std::shared_ptr<me::model::vo::map::MapItem>& item, std::int32_t exp,
                 std::int32_t count = 1, std::function<void()> callback = {}, std::int32_t fruit = 0);
    std::int32_t startLevel() const { return startLevel_; }

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);

    std::int32_t startLevel_ = 0;
    std::function<void()> callback_;
};

}  // namespace me::view::panel::plantation
