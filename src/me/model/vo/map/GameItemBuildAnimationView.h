#pragma once
// The construction animation over one building: the layout of its footprint (3 to 7) with its
// frame clip playing while shown.

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace osvan::core::components {
class Clip;
class Component;
}  // namespace osvan::core::components

namespace me::model::vo::map {

class ItemBuild;

class GameItemBuildAnimationView : public platform::display::Sprite {
  public:
    // A new view for the record on every call.
    static std::shared_ptr<GameItemBuildAnimationView> getInstance(std::shared_ptr<ItemBuild> record);

    // Adds the layout to this view and this view to the container (when given), and plays it.
    void show(platform::display::DisplayObjectContainer* container = nullptr);
    void hide();

    bool isShown() const { return isShown_; }
    std::int32_t size() const { return size_; }
    const std::shared_ptr<osvan::core::components::Clip>& juziClip() const { return juziClip_; }

    std::shared_ptr<ItemBuild> gateVo;

  private:
    std::shared_ptr<osvan::core::components::Component> layout_;
    std::shared_ptr<osvan::core::components::Clip> juziClip_;
    std::int32_t size_ = 0;
    bool isShown_ = false;
};

}  // namespace me::model::vo::map
