/*
 * Wraps two images and a label behind one value from 0 to 1. The public setters forward to these
 * children, so they need createChildren to have run; the two private methods recompute the fill
 * and the label position after a change.
 */
#pragma once
// A horizontal bar: a background, a fill stretched to a fraction of the width, a centred label.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Component.h"

namespace osvan::core::components {

class Image;
class Label;

class ProgressBar : public Component {
  public:
    explicit ProgressBar(std::optional<std::string> skin = std::nullopt);

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    double value() const { return value_; }
    // Clamps to 0..1, ignores NaN, and sends CHANGE only if the stored value differs.
    void setValue(double v);
    const std::string& label() const { return labelText_; }
    void setLabel(const std::string& v);
    // Read from the background image; the setter gives the same grid to both images.
    std::optional<std::string> sizeGrid() const;
    void setSizeGrid(const std::optional<std::string>& v);
    void setLabelColor(std::uint32_t c);
    void setLabelFont(const std::string& f);
    // Lasts until the next setWidth, which gives the label the bar's full width.
    void setLabelWdith(double w);
    void setLabelHeight(double h);
    void setLabelSize(double s);
    const std::shared_ptr<Image>& bar() const { return bar_; }
    const std::shared_ptr<Image>& background() const { return bg_; }
    const std::shared_ptr<Label>& barLabel() const { return label_; }

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

  protected:
    void createChildren() override;
    void constructed() override;

  private:
    void changeValue();
    void changeLabelPoint();

    std::shared_ptr<Image> bg_;
    std::shared_ptr<Image> bar_;
    std::shared_ptr<Label> label_;
    // The constructor's skin, kept until the images exist.
    std::optional<std::string> initSkin_;
    std::optional<std::string> skin_;
    // Starts half full, so a first setValue(0.5) changes nothing and sends no CHANGE.
    double value_ = 0.5;
    std::string labelText_;
};

}  // namespace osvan::core::components
