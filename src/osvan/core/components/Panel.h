/*
 * Sends added children to the content box through childHost, while the panel's own parts bypass
 * it. Setters and content listeners call schedule, and the private measure does the layout later;
 * commitMeasure and refresh are there for callers who need it sooner.
 */
#pragma once
// A clipped, scrollable area: children live in a content box shown through a window of the
// panel's size, which a vertical and a horizontal scroll bar move.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Box.h"
#include "osvan/editor/core/IContent.h"

namespace osvan::core::components {

class ScrollBar;

class Panel : public Box, public editor::core::IContent {
  public:
    Panel();
    ~Panel() override;

    const std::shared_ptr<Box>& content() const override { return content_; }
    const std::shared_ptr<ScrollBar>& vScrollBar() const { return vBar_; }
    const std::shared_ptr<ScrollBar>& hScrollBar() const { return hBar_; }
    // Empty while the bar doesn't exist; the setter below makes the bar on first use.
    std::optional<std::string> vScrollBarSkin() const;
    void setVScrollBarSkin(const std::string& skin);
    std::optional<std::string> hScrollBarSkin() const;
    void setHScrollBarSkin(const std::string& skin);
    bool imgScalGetErr() const { return imgScalGetErr_; }
    void setImgScalGetErr(bool v);

    void scrollTo(double x = 0, double y = 0);
    // Measures in any case, whether or not a measure is waiting.
    void refresh();
    void commitMeasure() override;
    void stopTween();
    void setWidth(double v) override;
    void setHeight(double v) override;
    const PropertyTable& properties() const override;

  protected:
    void createChildren() override;
    // Names the container that receives added children. Null means the panel itself, which is also
    // the answer before content_ is set.
    DisplayObjectContainer* childHost() const override { return ownAdd_ ? nullptr : content_.get(); }

  private:
    void measure();
    void schedule() { callLater(&Panel::measure); }
    std::shared_ptr<ScrollBar> makeBar(bool vertical);
    void onContentAdded(platform::events::Event& e);
    void onContentRemoved(platform::events::Event& e);
    void onChildResize(platform::events::Event& e);
    void onBarChange(platform::events::Event& e);

    std::shared_ptr<Box> content_;
    // Null until a skin is set for that bar.
    std::shared_ptr<ScrollBar> vBar_;
    std::shared_ptr<ScrollBar> hBar_;
    // When true, measure takes child widths without their scaleX.
    bool imgScalGetErr_ = false;
    // True only while makeBar adds a bar to the panel.
    bool ownAdd_ = false;
};

}  // namespace osvan::core::components
