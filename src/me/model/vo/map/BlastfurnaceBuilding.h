#pragma once
// The elixir furnace: a skeletal effect ("dwds") that plays while an elixir contest runs; on the
// own island a one-second check switches it on and off.

#include <memory>

#include "me/model/vo/map/GameMapItem.h"

namespace osvan::core::components {
class SkelvanePlugin;
}

namespace me::model::vo::map {

class BlastfurnaceBuilding : public GameMapItem {
  public:
    using GameMapItem::GameMapItem;
    ~BlastfurnaceBuilding() override;

    void runBuild() override;
    void dispose() override;

    const std::shared_ptr<osvan::core::components::SkelvanePlugin>& furnaceEffect() const { return effect_; }
    // Whether a contest period runs at that server time (strictly inside it).
    static bool contestRunning(double now);

  protected:
    void onStarTextureComplete() override;

  private:
    void makeEffect();
    void check();
    void onEffectReady(platform::events::Event& e);

    std::shared_ptr<osvan::core::components::SkelvanePlugin> effect_;
};

}  // namespace me::model::vo::map
