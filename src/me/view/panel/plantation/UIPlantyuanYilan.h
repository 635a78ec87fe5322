#pragma once
// The planter overview: every planter level in level order, with its title and the crops it
// unlocks, eight places a row (an id the item table lacks leaves its place hidden), every other
// row on a stripe. The rows are taken from the level table at every show. Opened by the herb
// garden's overview button, modal on the panel layer; its close button hides it.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/view/ui/zhongzhiyuanyilanUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
struct ZhongzhiInfoData;
}

namespace me::view::panel::plantation {

class UIPlantyuanYilan : public me::view::ui::zhongzhiyuanyilanUI {
  public:
    static constexpr int kPlaces = 8;
    static constexpr double kIconSize = 55;

    static std::shared_ptr<UIPlantyuanYilan> getInstance();
    static std::shared_ptr<UIPlantyuanYilan> show();

    const std::vector<std::shared_ptr<me::model::vo::ZhongzhiInfoData>>& rows() const { return rows_; }

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void listRender(osvan::core::components::Box& cell, std::int32_t position);
    void onClose(platform::events::MouseEvent& e);

    std::vector<std::shared_ptr<me::model::vo::ZhongzhiInfoData>> rows_;
};

}  // namespace me::view::panel::plantation
