#pragma once
// The text control: one embedded font with its size and position corrections, strokes as an
// outer glow, an optional nine-slice background, markup or plain text.

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/AutoBitmap.h"
#include "osvan/core/components/Component.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace osvan::core::components {

class Label : public Component {
  public:
    static constexpr const char* kFont = "Source Han Sans CN Medium";
    // Height of a label given a width, no height and no word wrap.
    static constexpr double kDefaultHeight = 18;

    explicit Label(std::optional<std::string> text = std::nullopt,
                   std::optional<std::string> skin = std::nullopt);

    const std::string& text() const { return text_; }
    void setText(const std::optional<std::string>& value);
    void appendText(const std::string& more) { setText(text_ + more); }

    bool isHtml() const { return isHtml_; }
    void setIsHtml(bool v);
    const std::optional<std::string>& stroke() const { return stroke_; }
    void setStroke(const std::optional<std::string>& value);

    bool multiline() const { return textField_->multiline(); }
    void setMultiline(bool v) { textField_->setMultiline(v); }
    bool asPassword() const { return textField_->displayAsPassword(); }
    void setAsPassword(bool v) { textField_->setDisplayAsPassword(v); }
    const std::string& autoSize() const { return textField_->autoSize(); }
    void setAutoSize(const std::string& v) { textField_->setAutoSize(v); }
    bool wordWrap() const { return textField_->wordWrap(); }
    void setWordWrap(bool v);
    bool selectable() const { return textField_->selectable(); }
    void setSelectable(bool v);
    bool background() const { return textField_->background(); }
    void setBackground(bool v) { textField_->setBackground(v); }
    std::uint32_t backgroundColor() const { return textField_->backgroundColor(); }
    void setBackgroundColor(std::uint32_t c) { textField_->setBackgroundColor(c); }
    bool embedFonts() const { return textField_->embedFonts(); }
    void setEmbedFonts(bool v) { textField_->setEmbedFonts(v); }

    // Format properties; each redraws at the next render pass.
    std::uint32_t color() const { return format_.color.value_or(0); }
    void setColor(std::uint32_t c);
    std::string font() const { return kFont; }
    void setFont(const std::string&) {}  // every label draws in the one embedded font
    std::string align() const { return format_.align.value_or("left"); }
    void setAlign(const std::string& a);
    bool bold() const { return format_.bold.value_or(false); }
    void setBold(bool v);
    double leading() const { return format_.leading.value_or(0); }
    void setLeading(double v);
    double indent() const { return format_.indent.value_or(0); }
    void setIndent(double v);
    // Stored one point smaller than given: the embedded font draws larger than the design font.
    double size() const { return format_.size.value_or(12); }
    void setSize(double v);
    using Component::setSize;
    bool underline() const { return format_.underline.value_or(false); }
    void setUnderline(bool v);
    double letterSpacing() const { return format_.letterSpacing.value_or(0); }
    void setLetterSpacing(double v);
    const platform::display::TextFormat& format() const { return format_; }
    void setFormat(const platform::display::TextFormat& f);

    std::string margin() const;
    void setMargin(const std::string& value);
    const std::array<int, 4>& margins() const { return margin_; }

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& name);
    std::optional<std::string> sizeGrid() const;
    void setSizeGrid(const std::string& value);

    void setWidth(double v) override;
    void setHeight(double v) override;
    double width() override;
    double height() override;
    void commitMeasure() override;

    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

    const std::shared_ptr<platform::display::TextField>& textField() const { return textField_; }
    const std::shared_ptr<AutoBitmap>& bitmap() const { return bitmap_; }

  protected:
    // The font's offsets: placed 1.5 right and 3 up of the value given, however it is placed.
    platform::display::Point placedAt(platform::display::Point wanted) const override {
        return {wanted.x + 1.5, wanted.y - 3};
    }
    void createChildren() override;
    void constructed() override;
    void changeText();
    void changeSize() override;
    // Text the player typed, already shown by the field: kept as it is (no break escapes, no
    // language lookup) and announced.
    void storeTypedText(const std::string& typed);

  private:
    std::shared_ptr<AutoBitmap> bitmap_;
    std::shared_ptr<platform::display::TextField> textField_;
    std::optional<std::string> initText_, initSkin_;
    std::string text_;
    bool isHtml_ = false;
    std::optional<std::string> stroke_;
    std::optional<std::string> skin_;
    std::array<int, 4> margin_;
    platform::display::TextFormat format_;
};

}  // namespace osvan::core::components
