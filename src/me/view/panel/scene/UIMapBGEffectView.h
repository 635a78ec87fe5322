#pragma once
// The two looping effects on the sea picture, below the island.

#include <memory>

#include "me/view/ui/MapState/mapBgEffectUI.h"

namespace me::view::panel::scene {

class UIMapBGEffectView : public me::view::ui::MapState::mapBgEffectUI {
  public:
    static const std::shared_ptr<UIMapBGEffectView>& getInstance();

    void initView() { closeEffect(); }
    void showEffect();
    void closeEffect();

    // Stays where the scene put it.
    void remove() override {}

  protected:
    void createChildren() override;
};

}  // namespace me::view::panel::scene
