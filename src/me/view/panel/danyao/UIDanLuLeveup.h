#pragma once
// The furnace upgrade popup: the new level's name, and the success bonus and durability cap of the
// level before (the catalog building one id lower) and of the new one. Without a level before it
// does not show. Any tap reports Close.

#include <memory>
#include <string>

#include "me/view/ui/danyao/danluleveupUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class ItemBuild;
}

namespace me::view::panel::danyao {

class UIDanLuLeveup : public me::view::ui::danyao::danluleveupUI {
  public:
    static std::shared_ptr<UIDanLuLeveup> getInstance();
    // A bonus as the popup writes it: "2.5%", "5%".
    static std::string bonusText(double bonus);

    // False, showing nothing, when the catalog has no level before.
    bool setInitData(const std::shared_ptr<me::model::vo::map::ItemBuild>& next);

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::danyao
