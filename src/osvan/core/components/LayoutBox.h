#pragma once
// A box that lines its component children up along one axis with a gap and an alignment; other
// children stay where they are.

#include <memory>
#include <string>
#include <vector>

#include "osvan/core/components/Box.h"

namespace osvan::core::components {

class LayoutBox : public Box {
  public:
    static constexpr const char* NONE = "none";

    ~LayoutBox() override;

    double space() const { return space_; }
    void setSpace(double v);
    const std::string& align() const { return align_; }
    void setAlign(const std::string& v);
    // Arranges again at the next render.
    void refresh();
    void commitMeasure() override;
    const PropertyTable& properties() const override;

  protected:
    void constructed() override;
    void childAdded(DisplayObject& child) override;
    // True for a row, false for a column.
    virtual bool horizontal() const = 0;
    // Where the arrangement puts a child across the axis; `across` is the child's current place.
    virtual double alignAcross(double across, double size, double largest) const = 0;

  private:
    void arrange();
    void onChildRemoved(platform::events::Event& e);
    void onChildResize(platform::events::Event& e);

    double space_ = 0;
    std::string align_ = NONE;
    // The last place handed out along the axis; numbers children added without a place.
    double lastPlace_ = 0;
};

}  // namespace osvan::core::components
