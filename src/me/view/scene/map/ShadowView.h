#pragma once
// The view of one locked parcel that has a guardian: the cloud over it (on the map layer's cloud
// layer) and the guardian pet standing on it (on the guardian layer, above the buildings). The
// guardian stands five seconds after its animation loaded, then keeps its special stand. Tapping
// the guardian on the own island in the normal mode asks for the expansion panel.

#include <cstdint>
#include <memory>

namespace me::model::vo::map {
struct Model_Mapshado;
}
namespace me::module::map::pet {
class DragonMove;
}
namespace me::view::ui::views {
class MapShadowUI;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::scene::map {

class MapBase;

class ShadowView {
  public:
    static constexpr int kStandSeconds = 5;

    ShadowView(std::shared_ptr<me::model::vo::map::Model_Mapshado> parcel, MapBase* map);
    ~ShadowView();
    ShadowView(const ShadowView&) = delete;
    ShadowView& operator=(const ShadowView&) = delete;

    // False without a guardian configuration: such a parcel gets no view.
    bool valid() const { return petMv_ != nullptr; }
    const std::shared_ptr<me::model::vo::map::Model_Mapshado>& shadowVo() const { return shadowVo_; }
    const std::shared_ptr<me::view::ui::views::MapShadowUI>& yunImg() const { return yun_; }
    const std::shared_ptr<me::module::map::pet::DragonMove>& PetMc() const { return petMv_; }
    // Shows or hides cloud and guardian together; without a guardian nothing.
    void setVisible(bool on);
    std::int32_t state() const { return state_; }
    std::int32_t addRandomNum() const { return addRandomNum_; }
    MapBase* map = nullptr;

    // Takes cloud and guardian off their layers, stops the stand count and the animation.
    void dispose();

  private:
    void loadEnd();
    void tick();
    void onTap(platform::events::MouseEvent& e);

    std::shared_ptr<me::model::vo::map::Model_Mapshado> shadowVo_;
    std::shared_ptr<me::view::ui::views::MapShadowUI> yun_;
    std::shared_ptr<me::module::map::pet::DragonMove> petMv_;
    std::int32_t state_ = 0;
    std::int32_t addRandomNum_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace me::view::scene::map
