#pragma once
// The scene's sea picture and ambient effects: what the island scene runs when the sea picture
// arrives, fitting the background holder and the effects to the screen, and showing or closing
// both effect views. The scene owns one and hands it its background holder.

#include <functional>
#include <memory>

namespace osvan::core::components {
class Component;
class Image;
}  // namespace osvan::core::components

namespace platform::display {
class BitmapData;
}

namespace me::view::scene {

class SceneBackground {
  public:
    // The fit of the 800 x 480 design to a W x H screen at the interface scale u.
    struct Fit {
        bool valid = false;  // false for a screen or scale of no size: nothing is changed
        double p = 1;        // the holder's scale on both axes
        int h = 480;         // the holder's layout height
        double v = 1;        // the vertical scale of the holder's children
        double effectScale = 1;
    };
    static Fit fit(double w, double h, double u, double holderHeight);

    explicit SceneBackground(std::shared_ptr<osvan::core::components::Component> bgVessel);

    // Starts loading "mapbg.png" (the scene does at the end of each fill).
    void loadSeaPicture();
    // The sea picture arrived (nothing when its load failed).
    void mapBgLoaded(const std::shared_ptr<platform::display::BitmapData>& data);
    void updateEffectPosition();
    void showScreenEffect();
    void closeScreenEFfect();
    // The open-effects notification: shows them only while the map-effects setting is on.
    void openEffect();

    // Run last when the sea picture arrived (the scene turns the system-message feed on there).
    void setSeaShown(std::function<void()> fn) { seaShown_ = std::move(fn); }
    const std::shared_ptr<osvan::core::components::Image>& seaPicture() const { return sea_; }

  private:
    std::shared_ptr<osvan::core::components::Component> bgVessel_;
    std::shared_ptr<osvan::core::components::Image> sea_;
    std::function<void()> seaShown_;
    // Dropped by each new load, so a sea picture of an earlier fill is ignored.
    std::shared_ptr<int> loadToken_;
};

}  // namespace me::view::scene
