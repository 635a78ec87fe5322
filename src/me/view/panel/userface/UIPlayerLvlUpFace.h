#pragma once
// The player's level-up popup: the new level and the diamonds, gold and food of its level row,
// and the building that opens at that level, handed on when the popup is closed. The share
// button keeps it open; any other tap on it closes it. One popup for the run.

#include <memory>

#include "me/view/ui/UserFace/wanjiashengjiUI.h"

namespace platform::events {
class Event;
}
namespace me::model::vo {
struct UserLevel;
}
namespace me::model::vo::map {
class ItemBuild;
}

namespace me::view::panel::userface {

class UIPlayerLvlUpFace : public me::view::ui::UserFace::wanjiashengjiUI {
  public:
    static const std::shared_ptr<UIPlayerLvlUpFace>& getInstance();

    void showInfo(const me::model::vo::UserLevel& row);
    const std::shared_ptr<me::model::vo::map::ItemBuild>& openBuild() const { return openBuild_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onClick(platform::events::Event& e);

    std::shared_ptr<me::model::vo::map::ItemBuild> openBuild_;
};

}  // namespace me::view::panel::userface
