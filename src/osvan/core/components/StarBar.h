#pragma once
// A grid of star cells, the first floor(value) full and the rest empty; every second column is
// lowered by verticalSpace.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/Component.h"

namespace osvan::core::components {

class Image;

class StarBar : public Component {
  public:
    explicit StarBar(std::optional<std::string> skin = std::nullopt);

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    double value() const { return value_; }
    void setValue(double v);
    void setRow(int v);
    void setColumn(int v);
    int spaceX() const { return spaceX_; }
    void setSpaceX(int v);
    int spaceY() const { return spaceY_; }
    void setSpaceY(int v);
    int verticalSpace() const { return verticalSpace_; }
    void setVerticalSpace(int v);
    const PropertyTable& properties() const override;

    // A new bitmap cell at (x, y) showing `data`, added to `host`; gives the cell's width and height.
    static std::pair<double, double> addCell(Component& host, const AutoBitmap::BitmapDataPtr& data, double x,
                                             double y);

  protected:
    void createChildren() override;
    void constructed() override;

  private:
    void redraw();
    void store(int& field, int v);

    std::shared_ptr<Image> bgImage_;
    std::shared_ptr<Image> fillImage_;
    AutoBitmap::BitmapDataPtr empty_;
    AutoBitmap::BitmapDataPtr full_;
    std::optional<std::string> initSkin_;
    std::optional<std::string> skin_;
    double value_ = 1;
    int spaceX_ = 0, spaceY_ = 0;
    int row_ = 1, column_ = 3;
    int verticalSpace_ = 0;
};

}  // namespace osvan::core::components
