#pragma once
// One card of the building operation menu: the view of its type, filled with the building's live
// data (gathered gold, an egg's countdown, a pet, an obstacle's removal cost), and its two
// gestures: a tap runs the menu's callback, a press on the description card opens a tip.
//
// getInstance makes a new card on every call. A card refreshes itself once a second (the gold
// card always, an egg card while its egg hatches) until it is hidden.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}
namespace osvan::core::components {
class Component;
class MyDialog;
class View;
}  // namespace osvan::core::components
namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::userface {

class UIBuildOpeCardMap {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Callback = std::function<void(const Building&, std::int32_t, const Pet&)>;

    static std::shared_ptr<UIBuildOpeCardMap> getInstance(Building item, std::int32_t type, Callback callback,
                                                          Pet mapItem = nullptr);
    ~UIBuildOpeCardMap();

    void show(platform::display::DisplayObjectContainer* container);
    void hide();
    void beforeHide();
    void initCard();
    void changeGold();
    void changeEggWidth();

    const std::shared_ptr<osvan::core::components::View>& cardView() const { return cardView_; }
    const Building& item() const { return item_; }
    const Pet& mapItem() const { return mapItem_; }
    std::int32_t type() const { return type_; }
    bool isTip() const { return isTip_; }
    bool isShown() const { return isShown_; }
    // The tip the last press opened.
    const std::shared_ptr<osvan::core::components::MyDialog>& normalTip() const { return normalTip_; }
    // Whether a tap reaches the card (the gold card refuses taps while its collect runs).
    bool takesTaps() const;

  private:
    UIBuildOpeCardMap(Building item, std::int32_t type, Callback callback, Pet mapItem);
    void makeView();
    void onMenuBtnClicked(platform::events::MouseEvent& e);
    void mouseDownHandle(platform::events::MouseEvent& e);
    void setTakesTaps(bool on);

    Callback callback_;
    Building item_;
    Pet mapItem_;
    std::int32_t type_ = 0;
    std::shared_ptr<osvan::core::components::View> cardView_;
    bool isTip_ = false;
    std::shared_ptr<osvan::core::components::MyDialog> normalTip_;
    bool isShown_ = false;
    bool locked_ = false;
};

}  // namespace me::view::panel::userface
