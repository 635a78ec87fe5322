/*
 * Packs, unpacks and copies values through AMF3, and changes the filters, colour transform and
 * size of display objects. Filters are changed on a local list that is handed back with
 * setFilters.
 */
#include "osvan/core/utils/ObjectUtils.h"

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace osvan::core::utils {

using platform::data::Value;

Value ObjectUtils::readAMF(const std::vector<std::uint8_t>& bytes) {
    // The emptiness test has to come first, since bytes[0] may not be read from an empty vector.
    // 17 is 0x11, the same marker with which Amf0Reader switches to AMF3; the decoder is given
    // only what follows it.
    if (bytes.empty() || bytes[0] != 17) return {};
    return platform::amf::Amf3Reader::decode(bytes.data() + 1, bytes.size() - 1);
}

std::vector<std::uint8_t> ObjectUtils::writeAMF(const Value& obj) {
    std::vector<std::uint8_t> out{17};
    auto body = platform::amf::Amf3Writer::encode(obj);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Value ObjectUtils::clone(const Value& source) {
    return platform::amf::Amf3Reader::decode(platform::amf::Amf3Writer::encode(source));
}

void ObjectUtils::addFilter(platform::display::DisplayObject& target,
                            std::shared_ptr<platform::display::BitmapFilter> f) {
    auto list = target.filters();
    list.push_back(std::move(f));
    target.setFilters(list);
}

void ObjectUtils::clearFilter(platform::display::DisplayObject& target, const std::type_info& filterType) {
    auto list = target.filters();
    if (list.empty()) return;
    // Walking backwards means an erase shifts only entries already visited, so none is skipped.
    // The test compares i before lowering it, so the unsigned index runs from size - 1 down to 0
    // without wrapping in the body.
    for (auto i = list.size(); i-- > 0;) {
        const platform::display::BitmapFilter* f = list[i].get();
        // typeid compares the exact dynamic type, so a filter of a class derived from filterType
        // stays in the list. Null entries stay too.
        if (f && typeid(*f) == filterType) list.erase(list.begin() + static_cast<long>(i));
    }
    target.setFilters(list);
}

std::shared_ptr<platform::display::Bitmap> ObjectUtils::createBitmap(double width, double height,
                                                                     std::uint32_t color, double alpha) {
    // The top byte of the colour is replaced by 0xFF, so 0x80FF0000 and 0xFF0000 give the same
    // pixel; transparency comes only from alpha. As the bitmap is 1 x 1, the scale factors below
    // equal the wanted width and height.
    auto pixel = platform::display::BitmapData::create(1, 1, false, 0xFF000000 | (color & 0xFFFFFF));
    auto b = std::make_shared<platform::display::Bitmap>(pixel);
    b->setScaleX(width);
    b->setScaleY(height);
    b->setAlpha(alpha);
    return b;
}

// Greying uses the same colour transform as addColorTransform, so switching it off also drops a
// tint that was set that way.
void ObjectUtils::gray(platform::display::DisplayObject& target, bool isGray) {
    if (isGray)
        addColorTransform(target, platform::display::ColorTransform(0.5, 0.5, 0.5, 1));
    else
        clearColorTransform(target);
}

void ObjectUtils::addColorTransform(platform::display::DisplayObject& target,
                                    const platform::display::ColorTransform& ct) {
    target.setColorTransform(ct);
}

void ObjectUtils::clearColorTransform(platform::display::DisplayObject& target) {
    target.setColorTransform(platform::display::ColorTransform());
}

platform::display::TextField& ObjectUtils::getTextField(const platform::display::TextFormat& format,
                                                        const std::string& text) {
    // Each call overwrites the format and text of this single field, so a caller must take its
    // measurements before anyone calls again, and must not keep the reference for later use.
    static platform::display::TextField field;
    field.setAutoSize("left");
    field.setDefaultTextFormat(format);
    field.setText(text);
    return field;
}

}  // namespace osvan::core::utils
