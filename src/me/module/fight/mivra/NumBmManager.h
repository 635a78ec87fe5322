#pragma once
// The battle's digit sheets, taken from the battle resource package before every battle, and the
// numbers composed from their glyph cells. A sheet is one row of equal cells: the digits 0 to 9,
// then "+", "-" and "/" as far as its glyph count goes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace me::module::fight::mivra {

class NumBmManager {
  public:
    using Bmd = std::shared_ptr<platform::display::BitmapData>;
    // A fresh copy of a package picture by name, or none.
    using Source = std::function<Bmd(const std::string& name)>;

    static constexpr std::int32_t Bom = 1;
    static constexpr std::int32_t Round = 2;
    static constexpr std::int32_t Hurt = 3;
    static constexpr std::int32_t Treatment = 4;
    static constexpr std::int32_t RoundShow = 5;
    // Longer texts are cut: no number of a battle comes near.
    static constexpr std::size_t kMaxChars = 24;

    static NumBmManager& getInstance();

    // Releases the sheets of the last battle, then takes fresh ones (the asset manager by default).
    void init(const Source& source = {});
    bool ready() const { return ready_; }
    // None before init or without the sheet. A character that is no glyph of the sheet leaves
    // its cell empty.
    Bmd getNumBmd(const std::string& numStr, std::int32_t type, bool isMark = false) const;
    void dispose();

    // The sheet of a type (for tests); none for an unknown type.
    Bmd sheet(std::int32_t type) const;
    static std::int32_t glyphCount(std::int32_t type);
    static const char* pictureName(std::int32_t type);
    static constexpr const char* kMarkPicture = "bomPic";

  private:
    NumBmManager() = default;
    std::array<Bmd, 5> sheets_{};
    Bmd mark_;
    bool ready_ = false;
};

}  // namespace me::module::fight::mivra
