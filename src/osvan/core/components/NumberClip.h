#pragma once
// A number drawn with a digit strip, one Clip per character: frames 0-9 for the digits, 10 for
// "+" and 11 for "-".

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "osvan/core/components/Box.h"

namespace osvan::core::components {

class NumberClip : public Box {
  public:
    // Characters drawn; a longer text is cut (a number that long is wider than any screen).
    static constexpr std::size_t kMaxDigits = 256;

    explicit NumberClip(std::optional<std::string> skin = std::nullopt);

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    const std::optional<std::string>& labels() const { return labels_; }
    void setLabels(const std::optional<std::string>& v);
    double space() const { return space_; }
    void setSpace(double v);
    int clipX() const { return clipX_; }
    void setClipX(int v);
    int clipY() const { return clipY_; }
    void setClipY(int v);
    double skinWidth = NAN;
    double skinHeight = NAN;

    double width() override;
    double height() override;

    // The frame a character draws: its digit, 10 for "+", 11 for "-", 0 for anything else.
    static int frameOf(char c);

    const PropertyTable& properties() const override;

  private:
    void redraw();
    std::size_t shownDigits() const;

    std::optional<std::string> skin_;
    std::optional<std::string> labels_;
    double space_ = 0;
    int clipX_ = 10;
    int clipY_ = 1;
};

}  // namespace osvan::core::components
