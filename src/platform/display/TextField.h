#pragma once
// A text box: plain or markup text with per-character formats, our own line layout (word wrap,
// auto-size, alignment, scrolling) on SDL2_ttf glyphs, and input editing with a character
// pattern and a length limit.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace platform::display {

class BitmapData;

struct TextLineMetrics {
    double x = 0, width = 0, height = 0, ascent = 0, descent = 0, leading = 0;
};

class TextField : public DisplayObject {
  public:
    TextField();
    ~TextField() override;

    // Plain text; "\r" and "\n" break lines.
    std::string text() const;
    void setText(const std::string& utf8);
    // A field that only shows its text (a label, not one that is typed into or scrolled) keeps of
    // a text only the characters its box can show, so that a huge text costs about what it
    // weighs; text() still gives the whole. Off by default.
    bool laysOutBoxOnly() const { return boxOnly_; }
    void setLaysOutBoxOnly(bool v);
    void appendText(const std::string& utf8);
    void replaceText(int begin, int end, const std::string& utf8);
    // Markup: <font color size face>, <b>, <i>, <u>, <p align>, <br/>, <textformat leading>, entities.
    std::string htmlText() const;
    void setHtmlText(const std::string& markup);
    // Text made safe to put into markup: & < > " ' become entities, so it shows as written.
    static std::string escapeMarkup(std::string_view text);
    int length() const { return static_cast<int>(chars_.size()); }

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& f);
    // Applies to [begin, end) (the whole text when begin < 0).
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;

    // "dynamic" or "input".
    const std::string& type() const { return type_; }
    void setType(const std::string& t);
    // "none", "left", "center", "right".
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    bool background() const { return background_; }
    void setBackground(bool v);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t c);
    bool border() const { return border_; }
    void setBorder(bool v);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t c);
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t c);
    // Limits typing only; 0 is no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // Characters the user may type: single characters, ranges "a-z", "^" switching to excluding,
    // backslash escapes. No pattern lets everything through; an empty one lets nothing through.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> pattern);
    bool allowsChar(char32_t c) const;

    // The field's box; setting it does not scale the text.
    void setWidth(double v) override;
    void setHeight(double v) override;
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    TextLineMetrics getLineMetrics(int line) const;
    std::string getLineText(int line) const;
    int getLineIndexOfChar(int index) const;
    // The character under a local point, -1 when none.
    int getCharIndexAtPoint(double x, double y) const;
    // Lines from 1; maxScrollV is the last top line that still fills the box.
    int scrollV() const { return scrollV_; }
    void setScrollV(int v);
    int maxScrollV() const;
    int bottomScrollV() const;
    double scrollH() const { return scrollH_; }
    void setScrollH(double v);
    double maxScrollH() const;

    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(selBegin_, selEnd_); }
    int selectionEndIndex() const { return std::max(selBegin_, selEnd_); }
    void setSelection(int begin, int end);

    bool isInteractive() const override { return true; }
    bool acceptsFocus() const override { return type_ == "input"; }
    void receiveText(const std::string& text) override;
    // Shown in place at the caret while composing; not part of text() until typed.
    void receiveComposition(const std::string& text, int cursor) override;
    std::string composition() const;
    void receiveKey(std::uint32_t keyCode, bool ctrl, bool shift) override;
    // Presses put the caret of input fields at the nearest character boundary.
    void receivePress(const Point& local) override;
    Rectangle contentBounds() const override;
    // The box of the glyphs' drawn pixels in the field's coordinates, as laid out and scrolled and
    // not cut by the field's box (empty for no text): where it passes the box, text is cut off.
    Rectangle inkBounds() const;
    void render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const override;
    // The drawn box, remade when something changed (exposed for filters and tests).
    std::shared_ptr<BitmapData> rendered() const;

  private:
    struct Glyph {
        char32_t c;
        std::size_t index;
        double x, advance;
    };
    struct Line {
        std::size_t begin = 0, end = 0;  // character range, without the break
        double width = 0, ascent = 0, descent = 0, leading = 0, y = 0, offset = 0;
        std::vector<Glyph> glyphs;
    };

    void changed();
    // A change of what the box can show: a clipped text is clipped again for it.
    void refit();
    struct BoxKeeper;
    BoxKeeper keeper() const;
    bool clips() const { return boxOnly_ && type_ != "input"; }
    template <typename T>
    void update(T& field, T value) {
        field = value;
        changed();
    }
    template <typename T>
    void updateBox(T& field, T value) {
        if (field == value) return;
        field = value;
        refit();
    }
    void layout() const;
    void insertAtCaret(const std::u32string& s);
    void dropComposition();
    void clampScroll();
    TextFormat resolved(std::size_t i) const;

    std::u32string chars_;
    std::vector<TextFormat> formats_;  // one per character, complete
    bool boxOnly_ = false;
    // The whole text (markup when `wholeHtml_`) while chars_ holds only what the box shows.
    std::optional<std::string> whole_;
    bool wholeHtml_ = false;
    TextFormat defaultFormat_;
    std::string type_ = "dynamic";
    std::string autoSize_ = "none";
    bool wordWrap_ = false, multiline_ = false, selectable_ = true, password_ = false, embedFonts_ = false;
    bool background_ = false, border_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    std::vector<std::pair<std::pair<char32_t, char32_t>, bool>> restrictRules_;
    bool restrictStartsAllowed_ = true;
    double width_ = 100, height_ = 100;
    int scrollV_ = 1;
    double scrollH_ = 0;
    int caret_ = 0, selBegin_ = 0, selEnd_ = 0;
    // The composition's characters within chars_ while an input method composes.
    int compBegin_ = -1, compLength_ = 0;

    mutable bool dirty_ = true;
    mutable std::vector<Line> lines_;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable std::shared_ptr<BitmapData> cache_;
    mutable std::uint64_t cacheRevision_ = 0;
};

}  // namespace platform::display
