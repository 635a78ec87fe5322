#pragma once
// A multi-line text input with optional scroll bars, made when their skins are first set.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/TextInput.h"

namespace osvan::core::components {

class ScrollBar;

class TextArea : public TextInput {
  public:
    explicit TextArea(std::optional<std::string> text = std::nullopt);
    ~TextArea() override;

    const std::shared_ptr<ScrollBar>& vScrollBar() const { return vBar_; }
    const std::shared_ptr<ScrollBar>& scrollBar() const { return vBar_; }
    const std::shared_ptr<ScrollBar>& hScrollBar() const { return hBar_; }
    void setVScrollBarSkin(const std::string& skin);
    void setHScrollBarSkin(const std::string& skin);
    int scrollV() const;
    int maxScrollV() const;
    double scrollH() const;
    double maxScrollH() const;
    // Makes the line (from 1) the first visible one, after the waiting redraw.
    void scrollTo(int line);
    void setWidth(double v) override;
    void setHeight(double v) override;
    const PropertyTable& properties() const override;

  protected:
    void constructed() override;
    void changeSize() override;

  private:
    void layoutScroll();
    void onFieldScroll(platform::events::Event& e);
    void onBarChange(platform::events::Event& e);

    std::shared_ptr<ScrollBar> vBar_;
    std::shared_ptr<ScrollBar> hBar_;
    bool moving_ = false;
};

}  // namespace osvan::core::components
