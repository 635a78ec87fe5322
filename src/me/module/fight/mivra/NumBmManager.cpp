/*
 * Cuts glyph cells out of digit sheets and joins them into one picture per number. init must come
 * first: it drops the old sheets and takes five new ones and the mark, and until then getNumBmd
 * gives null. The composed pictures are separate bitmaps, so they outlive a dispose of the sheets,
 * and whoever receives one has to dispose it.
 */
#include "me/module/fight/mivra/NumBmManager.h"

#include "App.h"
#include "osvan/core/managers/AssetManager.h"
#include "platform/display/BitmapData.h"

namespace me::module::fight::mivra {

using platform::display::BitmapData;
using platform::display::Point;
using platform::display::Rectangle;

namespace {

struct SheetKind {
    const char* picture;
    std::int32_t glyphs;
};
// In the order of the type constants, which start at 1: type 3 (Hurt) reads entry 2. sheets_
// follows the same order.
constexpr SheetKind kKinds[] = {
    {"bomNumPic", 12}, {"roundNumPic", 13}, {"hurtNumPic", 12}, {"tmNumPic", 12}, {"roundShowNum", 10},
};

// The cell's place in the row, counted from the left; -1 for a character that has no cell in any
// sheet.
int cellOf(char c) {
    if (c == '+') return 10;
    if (c == '-') return 11;
    if (c == '/') return 12;
    if (c >= '0' && c <= '9') return c - '0';
    return -1;
}

}  // namespace

NumBmManager& NumBmManager::getInstance() {
    static NumBmManager instance;
    return instance;
}

std::int32_t NumBmManager::glyphCount(std::int32_t type) {
    return type >= Bom && type <= RoundShow ? kKinds[type - 1].glyphs : 0;
}

const char* NumBmManager::pictureName(std::int32_t type) {
    return type >= Bom && type <= RoundShow ? kKinds[type - 1].picture : "";
}

void NumBmManager::init(const Source& source) {
    dispose();
    Source take =
        source ? source : [](const std::string& name) { return App::asset().getBitmapData(name, false); };
    for (std::int32_t type = Bom; type <= RoundShow; ++type)
        sheets_[type - 1] = take(pictureName(type));
    mark_ = take(kMarkPicture);
    // Set even if some pictures came back null; getNumBmd checks the sheet it needs by itself.
    ready_ = true;
}

// Frees the pixels even where someone still holds a share of a sheet, which is why getNumBmd asks
// disposed() as well as null.
void NumBmManager::dispose() {
    for (auto& s : sheets_) {
        if (s) s->dispose();
        s.reset();
    }
    if (mark_) mark_->dispose();
    mark_.reset();
    ready_ = false;
}

NumBmManager::Bmd NumBmManager::sheet(std::int32_t type) const {
    return type >= Bom && type <= RoundShow ? sheets_[type - 1] : nullptr;
}

NumBmManager::Bmd NumBmManager::getNumBmd(const std::string& numStr, std::int32_t type, bool isMark) const {
    if (!ready_) return nullptr;
    const Bmd src = sheet(type);
    // An unknown type ends here too, with a null sheet, so the division by glyphs below never
    // meets the 0 that glyphCount gives for it.
    if (!src || src->disposed()) return nullptr;
    const std::int32_t glyphs = glyphCount(type);
    // A sheet 240 wide with 12 glyphs has cells of 20, so "-35" becomes a picture 60 wide made of
    // cells 11, 3 and 5.
    const int cellW = src->width() / glyphs;
    const std::size_t chars = std::min(numStr.size(), kMaxChars);
    if (cellW <= 0 || chars == 0) return nullptr;
    auto out = BitmapData::create(cellW * static_cast<int>(chars), src->height(), true, 0);
    for (std::size_t i = 0; i < chars; ++i) {
        const int cell = cellOf(numStr[i]);
        // The character keeps its width but stays transparent, such as "/" (cell 12) on a sheet of
        // 12 glyphs.
        if (cell < 0 || cell >= glyphs) continue;
        out->copyPixels(*src, Rectangle{double(cell * cellW), 0, double(cellW), double(src->height())},
                        Point{double(cellW * static_cast<int>(i)), 0});
    }
    if (!isMark || type != Bom || !mark_ || mark_->disposed()) return out;
    auto marked = BitmapData::create(mark_->width() + out->width(), mark_->height(), true, 0);
    marked->copyPixels(*mark_, mark_->rect(), Point{0, 0}, true);
    // The number stands right of the mark, centred on its height: a mark 50 high and digits 36
    // high put it at y 7.
    marked->copyPixels(*out, out->rect(),
                       Point{double(mark_->width()), double((mark_->height() - out->height()) / 2)}, true);
    // Its pixels are now in marked, and nobody else holds this intermediate picture.
    out->dispose();
    return marked;
}

}  // namespace me::module::fight::mivra
