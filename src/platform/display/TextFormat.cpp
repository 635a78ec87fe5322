/*
 * Layers partial text formats over one another, on a base that sets every field except url.
 */
#include "platform/display/TextFormat.h"

namespace platform::display {

void TextFormat::merge(const TextFormat& o) {
    // Tests presence, not value: a set 0 or false still replaces, so bold=false over bold=true
    // gives false. An unset field changes nothing, so merging can never clear a field.
    if (o.font) font = o.font;
    if (o.size) size = o.size;
    if (o.color) color = o.color;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.align) align = o.align;
    if (o.leading) leading = o.leading;
    if (o.indent) indent = o.indent;
    if (o.leftMargin) leftMargin = o.leftMargin;
    if (o.rightMargin) rightMargin = o.rightMargin;
    if (o.letterSpacing) letterSpacing = o.letterSpacing;
    if (o.url) url = o.url;
}

TextFormat TextFormat::defaults() {
    TextFormat f("Times New Roman", 12, 0, false);
    f.italic = false;
    f.underline = false;
    f.align = "left";
    f.leading = 0;
    f.indent = 0;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.letterSpacing = 0;
    return f;
}

}  // namespace platform::display
