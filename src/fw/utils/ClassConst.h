#pragma once
// Class names looked up among the loaded packages.

namespace fw::utils {

class ClassConst {
  public:
    // The font of the font package.
    static constexpr const char* FONT_PTY = "FontPangTouYu";
};

}  // namespace fw::utils
