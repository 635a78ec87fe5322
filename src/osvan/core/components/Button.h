/*
 * Declares a control made of two children, a skin bitmap and a caption label, and the deferred
 * steps that keep them in line with its properties. Setters record a value or pass it to a child,
 * and the public change methods later apply the result. Subclasses adapt it through autoSize_ and
 * the virtual changeLabelSize.
 */
#pragma once
// The skinned button: one skin picture of 1 to 3 state frames and a centred caption. A
// one-frame button grows by 1.1 while pressed instead of changing frames.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/ISelect.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

// Most accessors use bitmap_ or btnLabel_ without a null check, so they may be called only once
// createChildren has run.
class Button : public Component, public ISelect {
  public:
    explicit Button(std::optional<std::string> skin = std::nullopt,
                    std::optional<std::string> label = std::nullopt);

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    int stateNum() const { return stateNum_; }
    void setStateNum(int v);
    std::string label() const { return btnLabel_->text(); }
    void setLabel(const std::optional<std::string>& v);
    std::string labelColors() const;
    void setLabelColors(const std::string& v);
    std::string labelMargin() const;
    void setLabelMargin(const std::string& v);
    void setLabelStroke(const std::optional<std::string>& v) { btnLabel_->setStroke(v); }
    void setLabelSize(double v);
    void setLabelBold(bool v);
    void setLetterSpacing(double v);
    void setLabelFont(const std::string& v);
    std::optional<std::string> sizeGrid() const;
    void setSizeGrid(const std::string& v);

    // When set, a click flips the selection before the click handler runs; otherwise selection
    // changes only through setSelected.
    bool toggle = false;
    bool selected() const override { return selected_; }
    void setSelected(bool v) override;
    const handlers::HandlerPtr& clickHandler() const override { return clickHandler_; }
    void setClickHandler(handlers::HandlerPtr h) override { clickHandler_ = std::move(h); }
    void setDisabled(bool v) override;
    // 0 is normal, 1 is over, 2 is pressed or selected.
    int state() const { return state_; }

    const std::shared_ptr<Label>& btnLabel() const { return btnLabel_; }
    const std::shared_ptr<AutoBitmap>& bitmap() const { return bitmap_; }

    void setWidth(double v) override;
    void setHeight(double v) override;
    void commitMeasure() override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

    // The button whose press was the last one, shared by every Button (not by ButtonBox).
    static Button* pressedButton();

    // Deferred steps, public for the variants' deferred calls.
    virtual void changeLabelSize();
    void changeClips();
    void changeState();

  protected:
    void createChildren() override;
    void constructed() override;
    void onMouse(platform::events::MouseEvent& e);
    void setState(int s);

    // When true, the bitmap takes the button's width and height, and the skin in turn supplies the
    // content size.
    bool autoSize_ = true;
    // Indexed by the state number, so the first three entries are used for normal, over and
    // selected.
    std::array<std::uint32_t, 4> labelColors_;
    // Left, top, right, bottom.
    std::array<int, 4> labelMargin_;
    std::shared_ptr<AutoBitmap> bitmap_;
    std::shared_ptr<Label> btnLabel_;

  private:
    void grow();
    void shrink();

    handlers::HandlerPtr clickHandler_;
    // Changed through setState, which also queues the redraw; writing it directly would leave the
    // old frame on screen.
    int state_ = 0;
    bool selected_ = false;
    // Constructor arguments held until constructed() can pass them to the setters.
    std::optional<std::string> initSkin_, initLabel_;
    std::optional<std::string> skin_;
    double pressScale_ = 1.1;
    int stateNum_;
};

}  // namespace osvan::core::components
