#pragma once
// The blood store: the warehouse counts of the seven blood items 63001 to 63007 (the blood of
// eggs of categories 2 to 8), read afresh at each show. A tap on the popup closes it unless its
// target is the blood box itself.

#include <memory>

#include "me/view/ui/pinjie/shenxuecangkuUI.h"

namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPanelPetBloodStore : public me::view::ui::pinjie::shenxuecangkuUI {
  public:
    static constexpr int kItems = 7;
    static constexpr int kFirstItem = 63001;

    static std::shared_ptr<UIPanelPetBloodStore> getInstance();
    // Without a parent: filled, on the panel layer. With one: shown there as it is.
    static std::shared_ptr<UIPanelPetBloodStore> show(
        bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    void fill();
    // The count shown for the item at this place (0 to 6).
    std::string countText(int place) const;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::map
