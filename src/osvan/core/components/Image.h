/*
 * Declares a control that owns one child bitmap and forwards smoothing, anchors and bitmap data to
 * it. The child is made in createChildren(), and constructed() then applies the address given to
 * the constructor, so the two must run in that order.
 */
#pragma once
// The picture control: a skin class of the loaded libraries or a picture address, shown through
// a nine-slice bitmap. Only the last address set is ever shown.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/managers/ResContent.h"

namespace osvan::core::components {

// The forwarding accessors dereference bitmap_ without a check, so they may be used only after
// createChildren() has run.
class Image : public Component {
  public:
    explicit Image(std::optional<std::string> url = std::nullopt);

    const std::optional<std::string>& url() const { return url_; }
    void setUrl(const std::optional<std::string>& value);
    // Skin and address are one value: setting either changes both.
    const std::optional<std::string>& skin() const { return url_; }
    void setSkin(const std::optional<std::string>& value) { setUrl(value); }
    std::optional<std::string> sizeGrid() const;
    void setSizeGrid(const std::optional<std::string>& value);
    bool smoothing() const { return bitmap_->smoothing(); }
    void setSmoothing(bool v) { bitmap_->setSmoothing(v); }
    double anchorX() const { return bitmap_->anchorX(); }
    void setAnchorX(double v) { bitmap_->setAnchorX(v); }
    double anchorY() const { return bitmap_->anchorY(); }
    void setAnchorY(double v) { bitmap_->setAnchorY(v); }

    const AutoBitmap::BitmapDataPtr& bitmapData() const { return bitmap_->bitmapData(); }
    // Null data is ignored and leaves the present picture.
    void setBitmapData(AutoBitmap::BitmapDataPtr data);
    const std::shared_ptr<AutoBitmap>& bitmap() const { return bitmap_; }

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

    // Disposes the bitmap and the asset store's data for url_; the loader's entry goes only when
    // the flag is set.
    void dispose(bool clearFromLoader = false);

  protected:
    void createChildren() override;
    void constructed() override { setUrl(initUrl_); }

  private:
    void show(const std::string& name);
    void onLoaded(const std::string& requested, const managers::ResContent& content);

    std::shared_ptr<AutoBitmap> bitmap_;
    std::optional<std::string> initUrl_;
    // The current address, possibly rewritten by setUrl(); onLoaded() accepts a result only for
    // this name.
    std::optional<std::string> url_;
};

}  // namespace osvan::core::components
