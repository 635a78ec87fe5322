#pragma once
// The building-opening popup after a level-up: the picture and name of the shop building that
// the new level opens. The share button keeps it open; any other tap on it closes it.

#include <memory>

#include "me/view/ui/UserFace/kaiqigongnengUI.h"

namespace platform::events {
class Event;
}
namespace me::model::vo::map {
class ItemBuild;
}

namespace me::view::panel::userface {

class UIPlayerLvlupOpenBuild : public me::view::ui::UserFace::kaiqigongnengUI {
  public:
    static const std::shared_ptr<UIPlayerLvlupOpenBuild>& getInstance();

    // Without a building the popup stays empty.
    void showInfo(const std::shared_ptr<me::model::vo::map::ItemBuild>& building);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::Event& e);
};

}  // namespace me::view::panel::userface
