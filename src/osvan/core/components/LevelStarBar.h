#pragma once
// A count shown in a mixed base as suns, moons and stars (base 4: four stars make a moon, four
// moons a sun), left to right.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/Component.h"

namespace osvan::core::components {

class Image;

class LevelStarBar : public Component {
  public:
    explicit LevelStarBar(std::optional<std::string> skin = std::nullopt);

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    double value() const { return value_; }
    void setValue(double v);
    int replace() const { return replace_; }
    void setReplace(int v);
    int spaceX() const { return spaceX_; }
    void setSpaceX(int v);
    const PropertyTable& properties() const override;

  protected:
    void createChildren() override;
    void constructed() override;

  private:
    void redraw();

    // The star, the moon ("$1") and the sun ("$2").
    std::array<std::shared_ptr<Image>, 3> images_;
    std::array<AutoBitmap::BitmapDataPtr, 3> bitmaps_;
    std::optional<std::string> initSkin_;
    std::optional<std::string> skin_;
    int replace_ = 4;
    double value_ = 1;
    int spaceX_ = 0;
};

}  // namespace osvan::core::components
